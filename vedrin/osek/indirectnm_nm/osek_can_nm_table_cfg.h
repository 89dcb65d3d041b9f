// The writer of can_nm_table.c: the include lines of the target headers the
// table needs; the table itself comes from the module's source function
// (can_nm_table_writer.h).
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_OSEK_CAN_NM_TABLE_CFG_H
#define VEDRIN_OSEK_INDIRECTNM_NM_OSEK_CAN_NM_TABLE_CFG_H

#include <iosfwd>
#include <string>

#include "vedrin/osek/osek_kernel_cfg_base.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

class osek_can_nm_table_cfg : public osek_kernel_cfg_base {
 public:
  osek_can_nm_table_cfg(const std::string& source_path, const std::string& header_path)
      : osek_kernel_cfg_base("can_nm", source_path, header_path) {}

  void write_includes(std::ostream& out) override;
};

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
