// The CAN modules compiled into this program, in their registration order.
// That order decides the option words, usage lines, message hooks and
// implementation.oil writers; the key order of the makers decides creation
// and generation.
#include "nira/installed_modules.h"

#include "vedrin/module_registry.h"
#include "vedrin/osek/indirectnm_candrv/candrv_registration.h"
#include "vedrin/osek/indirectnm_com/can_com_registration.h"
#include "vedrin/osek/indirectnm_common/can_common_registration.h"
#include "vedrin/osek/indirectnm_nm/can_nm_registration.h"
#include "vedrin/osek/model_texts.h"

namespace nira {

void register_installed_modules(vedrin::module_registry* r) {
  vedrin::osek::register_model_texts(r);
  vedrin::osek::indirectnm_candrv::register_module(r);
  vedrin::osek::indirectnm_com::register_module(r);
  vedrin::osek::indirectnm_common::register_module(r);
  vedrin::osek::indirectnm_nm::register_module(r);
}

void install_modules() { vedrin::install_module_list(&register_installed_modules); }

}  // namespace nira
