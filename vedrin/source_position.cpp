#include "vedrin/source_position.h"

#include <deque>
#include <string_view>
#include <unordered_map>

namespace vedrin {

namespace {

// Never emptied: positions made by an earlier run in the same process (a
// test keeping a model, say) still name entries here. A run opens a handful
// of files, so the table stays small. The names sit in a deque, which never
// moves them, so the index can view them.
struct file_name_table {
  std::deque<std::string> names;
  std::unordered_map<std::string_view, std::uint32_t> numbers;
};

file_name_table& table() {
  static file_name_table t;
  return t;
}

}  // namespace

std::uint32_t intern_file_number(const std::string& name) {
  file_name_table& t = table();
  auto found = t.numbers.find(name);
  if (found != t.numbers.end()) return found->second;
  t.names.push_back(name);
  const auto number = static_cast<std::uint32_t>(t.names.size());
  t.numbers.emplace(t.names.back(), number);
  return number;
}

const std::string& interned_file_name(std::uint32_t number) {
  static const std::string none;
  const file_name_table& t = table();
  return number == 0 || number > t.names.size() ? none : t.names[number - 1];
}

}  // namespace vedrin
