// The body of can_com_table.c: the CAN-ID table, the receive and send data
// tables and the node-monitor index table, written from the IPDU and CANNODE
// initial blocks in filing (declaration) order.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_TABLE_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_TABLE_TEXT_H

#include <cstdint>
#include <iosfwd>
#include <string>

#include "vedrin/kernel_cfg.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// "%#05x", except that 0 is "0x000" (the C library would print "00000").
std::string can_id_text(std::uint32_t can_id);
// "%#05x", except that 0 is "0x0000".
std::string data_id_text(std::uint32_t data_id);

// The rows of one table with the ",\n" after the last row dropped; an
// empty text stays empty.
std::string without_last_separator(const std::string& rows);

void write_can_com_tables(const kernel_cfg::block_list& ipdus, const kernel_cfg::block_list& nodes,
                          std::ostream& out);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
