// The CAN communication module: the CANCOM, IPDU, MESSAGE and
// NETWORKMESSAGE object types and every file of the module (com_files.h),
// as one row of the program's module table.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_MODULE_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_MODULE_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

extern const module_descriptor module;

// The options that add views of the frames: the CAN database can_com.dbc
// beside the files, and the frame pictures and bus load on standard output.
constexpr char database_option[] = "-dbc";
constexpr char layout_option[] = "-layout";

// Whether the run's options select this module: its references must then
// name objects, its names become C identifiers.
bool communication_selected(const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
