// The CAN network management module's row in the program's module table.
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_MODULE_H
#define VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_MODULE_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

extern const module_descriptor module;

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
