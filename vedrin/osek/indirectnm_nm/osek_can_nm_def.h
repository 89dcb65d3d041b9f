// The writer of can_nm_def.h. Its body comes from the module's header
// function (can_nm_def_writer.h), found through the module key "can_nm".
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_OSEK_CAN_NM_DEF_H
#define VEDRIN_OSEK_INDIRECTNM_NM_OSEK_CAN_NM_DEF_H

#include <string>

#include "vedrin/osek/osek_kernel_id_base.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

class osek_can_nm_def : public osek_kernel_id_base {
 public:
  explicit osek_can_nm_def(const std::string& header_path)
      : osek_kernel_id_base("can_nm", header_path) {}
};

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
