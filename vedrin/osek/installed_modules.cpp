// The CAN modules compiled into this program, in their registration order.
// That order decides the option words, usage lines, message hooks and
// implementation.oil writers; the key order of the makers decides creation
// and generation.
#include "vedrin/module_registry.h"
#include "vedrin/osek/indirectnm_candrv/candrv_registration.h"
#include "vedrin/osek/indirectnm_com/can_com_registration.h"
#include "vedrin/osek/indirectnm_common/can_common_registration.h"
#include "vedrin/osek/indirectnm_nm/can_nm_registration.h"
#include "vedrin/osek/model_texts.h"

namespace vedrin {

void register_installed_modules(module_registry* r) {
  osek::register_model_texts(r);
  osek::indirectnm_candrv::register_module(r);
  osek::indirectnm_com::register_module(r);
  osek::indirectnm_common::register_module(r);
  osek::indirectnm_nm::register_module(r);
}

}  // namespace vedrin
