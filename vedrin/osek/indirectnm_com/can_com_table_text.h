// The body of can_com_table.c below its include lines: the CAN-ID table,
// the receive and send data tables and the node-monitor index table,
// written from the IPDU and CANNODE rows in declaration order.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_TABLE_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_TABLE_TEXT_H

#include <cstdint>
#include <string>

#include "vedrin/osek/indirectnm_com/com_records.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// "%#05x", except that 0 is "0x000" (the C library would print "00000").
std::string can_id_text(std::uint32_t can_id);
// "%#05x", except that 0 is "0x0000".
std::string data_id_text(std::uint32_t data_id);

std::string can_com_table_text(const com_records& records);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
