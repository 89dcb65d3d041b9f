// A source has no guard: it is compiled once, never included.
#include "vedrin/kernel_cfg.h"

namespace vedrin {

std::string kernel_cfg_text(const std::string& banner, std::string body) {
  body.reserve(banner.size() + body.size() + 1);
  body.insert(0, banner);
  body += '\n';
  return body;
}

}  // namespace vedrin
