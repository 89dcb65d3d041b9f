// The text of can_nm_table.c: one row of counter steps and node id per
// CANNODE object, in declaration order.
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_TABLE_WRITER_H
#define VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_TABLE_WRITER_H

#include <cstdint>
#include <iosfwd>
#include <string>

#include "vedrin/kernel_cfg.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

// "\t\t{ inc,  dec,   id},\n": each number right-aligned in four
// characters; a longer number is written in full.
std::string node_row(std::uint32_t delta_inc, std::uint32_t delta_dec, std::uint32_t node_id);

// The CAN_NM_NODE_CFG_TBL definition over the CANNODE initial blocks
// (oil_cannode::inib: their node id and counter steps).
void write_node_table(const kernel_cfg::block_list& nodes, std::ostream& out);

// The module's source function: refuses a model without a CANNM object,
// then writes the node table.
void write_can_nm_table(const kernel_cfg& writer, std::ostream& out);

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
