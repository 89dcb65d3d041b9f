// The CAN communication module's row in the program's module table.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_REGISTRATION_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_REGISTRATION_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

extern const module_descriptor module;

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
