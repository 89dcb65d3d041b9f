#include "vedrin/osek/indirectnm_nm/osek_can_nm_table_cfg.h"

#include <ostream>

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

// can_nm_csw.h declares NodeCfgStsType; can_nm_def.h sizes the table.
void osek_can_nm_table_cfg::write_includes(std::ostream& out) {
  out << "#include \"can_cmn.h\"\n"
         "#include \"can_nm_csw.h\"\n"
         "#include \"can_nm_def.h\"\n"
         "#include \"can_nm_ext.h\"\n\n";
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
