// The body of can_com_def.h: per CANCOM record the ECU, COM and API macros,
// once the node-monitor section naming every CANNODE with its number, then
// per CANCOM record the own-node macros.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DEF_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DEF_TEXT_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "vedrin/kernel_id.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// "0x%03x": lower-case hexadecimal with at least three digits.
std::string own_node_can_id_text(std::uint32_t can_id);

// `nodes` may be null (no CANNODE object).
void write_can_com_definitions(const std::vector<const oil_cancom::idb*>& coms,
                               const kernel_id::id_list* nodes, std::ostream& out);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
