#include "vedrin/message.h"

#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "vedrin/message_catalog.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

namespace {

// The main catalog as a map from English text to the CP932 Japanese text;
// built on the first translated lookup. The first pair of a repeated key counts.
const std::map<std::string, std::string>& main_map() {
  static std::map<std::string, std::string> map;
  static bool built = false;
  if (!built) {
    auto add = [](const message_pair* begin, const message_pair* end) {
      for (const message_pair* p = begin; p != end; ++p) {
        if (!map.count(p->english)) map.emplace(p->english, cp932(p->japanese));
      }
    };
    for (const message_table& table : core_message_tables()) add(table.begin, table.end);
    built = true;
  }
  return map;
}

const char* search_translation(const run_diagnostics& diagnostics, const char* english) {
  for (const message_table& table : diagnostics.module_texts()) {
    const char* answer = lookup_in_table(table, english, diagnostics.language());
    if (answer != english) return answer;
  }
  const auto& map = main_map();
  auto it = map.find(english);
  return it == map.end() ? english : it->second.c_str();
}

// The answers already found are kept by the run, by the address of the
// English text: nearly every text is a literal, asked for again at every
// message that uses it, and searching the module tables and the catalog
// each time cost more than formatting the line. An address may also hold a
// text made at run time, so an entry counts only while the text there is
// still the same.
const char* translate(const run_diagnostics& diagnostics, const char* english) {
  run_diagnostics::found_translation& entry = diagnostics.found_translations()[english];
  if (!entry.answer || entry.english != english) {
    entry.english = english;
    entry.answer = search_translation(diagnostics, english);
  }
  return entry.answer;
}

}  // namespace

const char* lookup(const run_diagnostics& diagnostics, const char* english) {
  return diagnostics.language() != 0 ? translate(diagnostics, english) : english;
}

message_format message(const char* english) { return message_format::translatable(english); }

const char* lookup_in_table(const message_table& table, const char* english, int language_index) {
  if (language_index != 1) return english;
  for (const message_pair* p = table.begin; p != table.end; ++p) {
    if (std::strcmp(p->english, english) == 0) return cp932(p->japanese);
  }
  return english;
}

}  // namespace vedrin
