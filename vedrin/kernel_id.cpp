// The guard is the file name's, so a header renamed with -n or an option
// value still guards itself.
#include "vedrin/kernel_id.h"

#include "vedrin/cfg_base.h"

namespace vedrin {

std::string kernel_id_text(const std::string& banner, const std::string& file_name,
                           std::string body) {
  const std::string guard = include_guard(file_name);
  std::string head = banner;
  head += "#ifndef ";
  head += guard;
  head += "\n#define ";
  head += guard;
  head += "\n\n";
  body.reserve(head.size() + body.size() + guard.size() + 16);
  body.insert(0, head);
  body += "#endif\t/* ! ";
  body += guard;
  body += " */\n\n";
  return body;
}

}  // namespace vedrin
