// A header writer puts its body between include guard lines derived from
// the file name, so the generated header can be included more than once.
#include "vedrin/kernel_id.h"

#include <ostream>

namespace vedrin {

std::string kernel_id_text(const std::string& banner, const std::string& file_name,
                           const std::string& body) {
  const std::string guard = include_guard(file_name);
  std::string text = banner;
  text.reserve(banner.size() + body.size() + 3 * guard.size() + 40);
  text += "#ifndef ";
  text += guard;
  text += "\n#define ";
  text += guard;
  text += "\n\n";
  text += body;
  text += "#endif\t/* ! ";
  text += guard;
  text += " */\n\n";
  return text;
}

kernel_id::kernel_id(std::string name, std::string path)
    : cfg_base(std::move(name), std::move(path)) {}

void kernel_id::write(std::ostream& out) {
  write_header(out);
  const std::string guard = include_guard(file_name());
  out << "#ifndef " << guard << "\n#define " << guard << "\n\n";
  write_body(out);
  out << "#endif\t/* ! " << guard << " */\n";
}

const kernel_id::id_list* kernel_id::id_numbers(const std::string& keyword) const {
  auto it = ids_.find(keyword);
  return it == ids_.end() ? nullptr : &it->second;
}

void kernel_id::add_id_number(const std::string& keyword, std::shared_ptr<id_number> record) {
  ids_[keyword].push_back(std::move(record));
}

void kernel_id::add_id_numbers(const std::string& keyword, const id_list& records) {
  id_list& filed = ids_[keyword];
  filed.insert(filed.end(), records.begin(), records.end());
}

}  // namespace vedrin
