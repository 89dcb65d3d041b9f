// The body of can_com_def.h: per CANCOM the ECU, COM and API macros, once
// the node-monitor section naming every CANNODE with its number, then per
// CANCOM the own-node macros.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DEF_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DEF_TEXT_H

#include <cstdint>
#include <string>

#include "vedrin/osek/indirectnm_com/com_records.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// "0x%03x": lower-case hexadecimal with at least three digits.
std::string own_node_can_id_text(std::uint32_t can_id);

// The text between the include guard lines.
std::string can_com_def_text(const com_records& records);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
