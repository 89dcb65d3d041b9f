// The text of can_nm_table.c: one row of counter steps and node id per
// CANNODE object, in declaration order.
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_TABLE_WRITER_H
#define VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_TABLE_WRITER_H

#include <cstdint>
#include <iosfwd>
#include <string>

#include <vector>

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

// "\t\t{ inc,  dec,   id},\n": each number right-aligned in four
// characters; a longer number is written in full.
std::string node_row(std::uint32_t delta_inc, std::uint32_t delta_dec, std::uint32_t node_id);

// What the table says of one CANNODE object.
struct node_steps {
  std::uint32_t delta_inc = 0;
  std::uint32_t delta_dec = 0;
  std::uint32_t node_id = 0;
};

// The CAN_NM_NODE_CFG_TBL definition, a row per node in the order given.
void write_node_table(const std::vector<node_steps>& nodes, std::ostream& out);


}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
