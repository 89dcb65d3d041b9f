#include "vedrin/osek/indirectnm_com/can_com_def_text.h"

#include <ostream>
#include <sstream>
#include <string>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_common/generated_names.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// At least three lowercase hex digits, as an 11-bit identifier is written.
std::string own_node_can_id_text(std::uint32_t can_id) {
  std::string text = "0x";
  append_hex_digits(text, can_id, 3, letter_case::lower);
  return text;
}

namespace {

message_format line(const char* utf8) { return message_format(cp932(utf8)); }

void write_settings(const com_settings& com, std::ostream& out) {
  out << cp932("/* ECU情報 */\n")
      << cp932("/* 電源投入後から初期化完了までの時間(ms) */\n")
      << line("#define CAN_ECU_INIT_TIME\t\t(%1%)\n\n") % com.init_interval
      << line("#define CAN_COM_NUM_RCVQUE\t\t(%1%)\t\t\t\t/* 受信キューの数 */\n") %
             com.receive_queues
      << line("#define CAN_COM_NUM_SNDQUE\t\t(%1%)\t\t\t\t/* 送信キューの数 */\n") % com.send_queues
      << line("#define CAN_COM_TIME_SNDSTOP\t(%1%)\t\t\t\t/* 通信途絶判定時間 */\n") % com.send_stop
      << line("#define CAN_COM_SND_IVL\t\t\t(%1%)\t\t\t\t/* COM送信間の確保時間(ms) */\n\n") %
             com.send_interval
      << cp932("/* イベント-イベント間隔保障時間 */\n")
      << line("#define CAN_COM_EVNT_ITV_CNTDATA ((UINT16)(%1%))\t/* カウンタ値 */\n\n") %
             com.event_interval
      << cp932("/* 全体 */\n")
      << line("#define CAN_COM_MAIN_CYCLE\t\t(%1%)\t\t\t\t/* メイン1周期 */\n\n") % com.main_cycle
      << cp932("/* API関連 */\n")
      << line("#define CAN_COM_NUM_CANID\t\t(%1%)\t\t\t\t/* 送受信CAN-IDの数 */\n") %
             com.can_id_count
      << line("#define CAN_COM_NUM_SNDDATA\t\t(%1%)\t\t\t\t/* 送信データIDの数 */\n") %
             com.sent_count
      << line("#define CAN_COM_NUM_RCVDATA\t\t(%1%)\t\t\t\t/* 受信データIDの数 */\n\n") %
             com.received_count
      << cp932("/* COM関連 */\n")
      << line("#define CAN_COM_USE_RCVINT\t\t(%1%)\t\t/* COMの受信割込み使用 */\n\n") %
             com.receive_interrupt;
}

void write_node_monitor(const std::vector<node_row>& nodes, std::ostream& out) {
  std::string lines = cp932("/* ノード監視 */\n");
  for (const node_row& node : nodes) {
    lines += "#define ";
    lines += indirectnm_common::node_macro_name(node.name);
    lines += "\t\t\t\t( ";
    append_integer(lines, node.number);
    lines += " )\n";
  }
  lines += "\n";
  out << lines;
}

void write_own_node(const com_settings& com, std::ostream& out) {
  out << line("#define CAN_COM_OWN_NODE_CANID\t((UINT16)(%1%))\t/* COM自ノードCAN-ID */\n") %
             own_node_can_id_text(com.own_node_can_id)
      << line("#define CAN_COM_OWN_NODE_IDX\t(%1%)\t\t/* COM自ノードコールバックインデックス */\n\n") %
             com.own_node_name
      << "#define CAN_COM_NM_INDIRECT\n"
      << "\n";
}

}  // namespace

std::string can_com_def_text(const com_records& records) {
  std::ostringstream out;
  out.exceptions(std::ios::badbit);
  for (const com_settings& com : records.settings) write_settings(com, out);
  write_node_monitor(records.nodes, out);
  for (const com_settings& com : records.settings) write_own_node(com, out);
  return out.str();
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
