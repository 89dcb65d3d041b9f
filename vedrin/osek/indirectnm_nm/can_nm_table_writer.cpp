#include "vedrin/osek/indirectnm_nm/can_nm_table_writer.h"

#include <ostream>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

// "%4d": right-aligned in four characters, a longer number in full.
void append_padded(std::string& row, std::uint32_t number) {
  // The digits go in first and the blanks are then inserted before them, at start, so earlier text
  // in the row is not shifted. 7 becomes three blanks and "7"; 12345 gets none, and the test also
  // keeps the unsigned 4 - written from wrapping.
  const std::size_t start = row.size();
  append_decimal(row, number);
  const std::size_t written = row.size() - start;
  if (written < 4) row.insert(start, 4 - written, ' ');
}

void append_node_row(std::string& rows, std::uint32_t delta_inc, std::uint32_t delta_dec,
                     std::uint32_t node_id) {
  rows += "\t\t{";
  append_padded(rows, delta_inc);
  rows += ", ";
  append_padded(rows, delta_dec);
  rows += ", ";
  append_padded(rows, node_id);
  rows += "},\n";
}

}  // namespace

std::string node_row(std::uint32_t delta_inc, std::uint32_t delta_dec, std::uint32_t node_id) {
  std::string row;
  append_node_row(row, delta_inc, delta_dec, node_id);
  return row;
}

void write_node_table(const std::vector<node_steps>& nodes, std::ostream& out) {
  std::string table = cp932("/* 拡張コンフィグ用INC,DEC値,NodeID値 */\n");
  table += "const NodeCfgStsType CAN_NM_NODE_CFG_TBL[CAN_NM_MON_NODE_MAX] = {\n";
  table += "\t /*   INC,  DEC, NodeID */\n";
  for (const node_steps& node : nodes) {
    append_node_row(table, node.delta_inc, node.delta_dec, node.node_id);
  }
  table += "};\n\n";
  out << table;
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
