// The writer of can_drv_table.c: the target's driver headers, then the
// tables the module's source function writes (can_drv_table_writer.h).
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_OSEK_CANDRV_TABLE_CFG_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_OSEK_CANDRV_TABLE_CFG_H

#include <iosfwd>
#include <string>

#include "vedrin/osek/osek_kernel_cfg_base.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

class osek_candrv_table_cfg : public osek_kernel_cfg_base {
 public:
  osek_candrv_table_cfg(const std::string& source_path, const std::string& header_path)
      : osek_kernel_cfg_base("candrv", source_path, header_path) {}

  void write_includes(std::ostream& out) override;
};

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
