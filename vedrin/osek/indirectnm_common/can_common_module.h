// The CAN common module's row in the program's module table.
#ifndef VEDRIN_OSEK_INDIRECTNM_COMMON_CAN_COMMON_MODULE_H
#define VEDRIN_OSEK_INDIRECTNM_COMMON_CAN_COMMON_MODULE_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

extern const module_descriptor module;

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin

#endif
