#include "vedrin/osek/indirectnm_nm/can_nm_table_writer.h"

#include <ostream>

#include <boost/format.hpp>

#include "vedrin/message.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

std::string node_row(std::uint32_t delta_inc, std::uint32_t delta_dec, std::uint32_t node_id) {
  return (boost::format("\t\t{%1$4d, %2$4d, %3$4d},\n") % delta_inc % delta_dec % node_id).str();
}

void write_node_table(const kernel_cfg::block_list& nodes, std::ostream& out) {
  out << cp932("/* 拡張コンフィグ用INC,DEC値,NodeID値 */\n");
  out << "const NodeCfgStsType CAN_NM_NODE_CFG_TBL[CAN_NM_MON_NODE_MAX] = {\n";
  out << "\t /*   INC,  DEC, NodeID */\n";
  for (const auto& node : nodes) {
    out << node_row(to_uint32(node->value("DeltaInc")), to_uint32(node->value("DeltaDec")),
                    to_uint32(node->value("NodeId")));
  }
  out << "};\n\n";
}

void write_can_nm_table(const kernel_cfg& writer, std::ostream& out) {
  if (writer.initial_blocks("CANNM").empty()) {
    error_at({}, message("no %1% object") % "CANNM", [] { note_missing_object("CANNM"); });
  }
  write_node_table(writer.initial_blocks("CANNODE"), out);
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
