// The writer of can_drv_def.h; its body comes from the module's header
// function (can_drv_def_writer.h).
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_OSEK_CANDRV_DEF_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_OSEK_CANDRV_DEF_H

#include <string>

#include "vedrin/osek/osek_kernel_id_base.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

class osek_candrv_def : public osek_kernel_id_base {
 public:
  explicit osek_candrv_def(const std::string& header_path)
      : osek_kernel_id_base("candrv", header_path) {}
};

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
