// The target-dependent writer keeps the extension point of the source
// writers; it writes only once enabled, with the source writers' banner.
#include "vedrin/osek/osek_depend_cfg.h"

#include "vedrin/osek/banner.h"

namespace vedrin {
namespace osek {

osek_depend_cfg::osek_depend_cfg(std::string name, std::string path, int argument)
    : cfg_base(std::move(name), std::move(path)), argument_(argument) {}

bool osek_depend_cfg::write(std::ostream& out) {
  if (!enabled_) return false;
  write_header(out);
  write_body(out);
  return true;
}

void osek_depend_cfg::write_header(std::ostream& out) {
  write_banner(out, file_name(), banner_indent::two_blanks);
}

}  // namespace osek
}  // namespace vedrin
