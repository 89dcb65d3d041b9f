// A source has no guard: it is compiled once, never included.
#include "vedrin/kernel_cfg.h"

namespace vedrin {

std::string kernel_cfg_text(const std::string& banner, const std::string& body) {
  std::string text;
  text.reserve(banner.size() + body.size() + 1);
  text += banner;
  text += body;
  text += '\n';
  return text;
}

}  // namespace vedrin
