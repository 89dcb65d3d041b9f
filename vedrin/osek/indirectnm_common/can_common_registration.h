// The module's entry in the module registry.
#ifndef VEDRIN_OSEK_INDIRECTNM_COMMON_CAN_COMMON_REGISTRATION_H
#define VEDRIN_OSEK_INDIRECTNM_COMMON_CAN_COMMON_REGISTRATION_H

#include "vedrin/module_registry.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

// Adds the module's makers, message hook, option words, usage lines,
// implementation.oil writer and keywords. Does nothing when given null.
void register_module(module_registry* registry);

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin

#endif
