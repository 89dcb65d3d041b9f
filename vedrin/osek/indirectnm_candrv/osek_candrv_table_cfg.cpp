/*
 * Writes the fixed block of include lines for the generated driver table, ending in a blank line
 * that sets off what follows.
 */
#include "vedrin/osek/indirectnm_candrv/osek_candrv_table_cfg.h"

#include <ostream>

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

void osek_candrv_table_cfg::write_includes(std::ostream& out) {
  out << "#include \"can_cmn.h\"\n"
         "#include \"can_drv_csw.h\"\n"
         "#include \"can_drv_def.h\"\n"
         "#include \"can_drv_ext.h\"\n\n";
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
