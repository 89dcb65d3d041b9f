// The guard is the file name's, so a header renamed with -n or an option
// value still guards itself.
#include "vedrin/kernel_id.h"

#include "vedrin/cfg_base.h"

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

}  // namespace vedrin
