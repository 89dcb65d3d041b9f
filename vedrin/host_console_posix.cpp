#include "vedrin/host_console.h"

namespace vedrin {

void use_host_console() {}

std::string redirected_bytes(const std::string& text) { return text; }

}  // namespace vedrin
