// kernel_cfg, the text of a generated C source file.
#ifndef VEDRIN_KERNEL_CFG_H
#define VEDRIN_KERNEL_CFG_H

#include <string>

namespace vedrin {

// The banner, the body (its include lines first) and one more end of line,
// made in the body's own buffer as kernel_id_text is.
std::string kernel_cfg_text(const std::string& banner, std::string body);

}  // namespace vedrin

#endif
