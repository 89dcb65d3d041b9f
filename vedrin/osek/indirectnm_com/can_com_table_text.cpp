// Every row of these tables is built from the texts the IPDU and CANNODE
// objects put into their initial blocks; only the CAN-ID and the data ID
// are read back as numbers, because they are written in hexadecimal here.
#include "vedrin/osek/indirectnm_com/can_com_table_text.h"

#include <map>
#include <ostream>
#include <set>
#include <vector>

#include <boost/format.hpp>

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_com/com_network.h"
#include "vedrin/osek/oil_cpu.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

std::string can_id_text(std::uint32_t can_id) {
  return can_id == 0 ? std::string("0x000") : (boost::format("%#05x") % can_id).str();
}

std::string data_id_text(std::uint32_t data_id) {
  return data_id == 0 ? std::string("0x0000") : (boost::format("%#05x") % data_id).str();
}

std::string without_last_separator(const std::string& rows) {
  return rows.size() < 2 ? rows : rows.substr(0, rows.size() - 2);
}

namespace {

using block = kernel_cfg::initial_block;

std::uint32_t number_of(const block& b, const char* key) { return to_uint32(b.value(key)); }
bool is_received(const block& b) { return b.value("ipduproperty") == "IPDU_RECEIVED"; }
bool is_sent(const block& b) { return b.value("ipduproperty") == "IPDU_SENT"; }

void write_table(std::ostream& out, const char* comment, const char* frame,
                 const std::string& rows) {
  out << cp932(comment) << boost::format(frame) % without_last_separator(rows);
}

// One row per distinct CAN-ID, in the order the CAN-IDs first appear.
std::string can_id_rows(const kernel_cfg::block_list& ipdus) {
  std::string rows;
  std::set<std::uint32_t> seen;
  for (const auto& ipdu : ipdus) {
    const std::uint32_t can_id = number_of(*ipdu, "canid");
    if (!seen.insert(can_id).second) continue;
    rows += "\t{ " + can_id_text(can_id) + ", " + ipdu->value("pos") + " },\n";
  }
  return rows;
}

std::string receive_rows(const kernel_cfg::block_list& ipdus) {
  std::string rows;
  for (const auto& ipdu : ipdus) {
    if (!is_received(*ipdu)) continue;
    const block& b = *ipdu;
    rows += "\t{ " + data_id_text(number_of(b, "dataid")) + ", " + b.value("dlc") + ", " +
            b.value("mask") + ", " + b.value("timeout") + ",\n" + "\t\t" + b.value("dlcsizeover") +
            ", " + b.value("dlcsizeunder") + ",\n\t\t" + b.value("def") + "\n\t},\n";
  }
  return rows;
}

std::string send_rows(const kernel_cfg::block_list& ipdus) {
  std::string rows;
  for (const auto& ipdu : ipdus) {
    if (!is_sent(*ipdu)) continue;
    const block& b = *ipdu;
    rows += "\t{ " + data_id_text(number_of(b, "dataid")) + ", " +
            can_id_text(number_of(b, "canid")) + ", " + b.value("sndmode") + ", " +
            b.value("usesndinterval") + ",\n" + "\t\t" + b.value("dlc") + ", " +
            b.value("timeoffset") + ", " + b.value("timeperiod") + ",\n" + "\t\t" +
            b.value("def") + "\n\t},\n";
  }
  return rows;
}

// One pass over the nodes finds the monitored node of every CAN-ID at once,
// rather than one pass per IPDU.
std::map<std::uint32_t, std::string> monitored_nodes_of(const kernel_cfg::block_list& nodes) {
  std::vector<node_entry> entries;
  for (const auto& node : nodes) {
    entries.push_back({node->value("name"), node->value("OwnNode"), number_of(*node, "MainUseCanId")});
  }
  return monitored_nodes(entries);
}

std::string index_rows(const kernel_cfg::block_list& ipdus, const kernel_cfg::block_list& nodes) {
  const std::map<std::uint32_t, std::string> monitored = monitored_nodes_of(nodes);
  std::string rows;
  for (const auto& ipdu : ipdus) {
    if (!is_received(*ipdu)) continue;
    auto found = monitored.find(number_of(*ipdu, "canid"));
    rows += "\t\t" + (found == monitored.end() ? std::string("CAN_COM_NO_USE") : found->second) +
            ",\n";
  }
  return rows;
}

}  // namespace

void write_can_com_tables(const kernel_cfg::block_list& ipdus, const kernel_cfg::block_list& nodes,
                          std::ostream& out) {
  out << "\n";
  write_table(out, "/* CANIDとデータID関連テーブル */\n",
              "const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {\n%1%\n};\n", can_id_rows(ipdus));
  out << "\n";
  write_table(out, "/* 受信データ関連テーブル */\n",
              "const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {\n%1%\n};\n",
              receive_rows(ipdus));
  out << "\n";
  write_table(out, "/* 送信データ関連テーブル */\n",
              "const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {\n%1%\n};\n",
              send_rows(ipdus));
  write_table(out, "/* ノード監視インデックステーブル */\n",
              "const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {\n%1%\n};\n",
              index_rows(ipdus, nodes));
  out << "\n";
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
