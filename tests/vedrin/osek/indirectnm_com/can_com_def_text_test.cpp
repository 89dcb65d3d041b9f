/*
 * Pins the macro lines of the COM definition header that are built from records. One test checks
 * the hexadecimal text of the own node's CAN-ID alone; the others fill a com_records by hand, or
 * leave it empty, generate the whole text and compare just the lines that value_lines extracts
 * from it.
 */
#include "vedrin/osek/indirectnm_com/can_com_def_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/generated_lines.h"
#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

TEST(can_com_def_text, own_node_can_id_has_three_digits_at_least) {
  // 18 is 0x12, two digits, so one zero is padded in front; 4096 below needs four digits and keeps
  // them all, as three is a minimum and not a cut.
  EXPECT_EQ("0x012", own_node_can_id_text(18));
  EXPECT_EQ("0x7ff", own_node_can_id_text(2047));
  EXPECT_EQ("0x000", own_node_can_id_text(0));
  EXPECT_EQ("0x1000", own_node_can_id_text(4096));
  EXPECT_EQ("0xffffffff", own_node_can_id_text(0xffffffffu));  // the widest fills the digit buffer
}

// Every macro line, in order, with the value its records gave.
TEST(can_com_def_text, each_value_of_one_cancom_in_its_macro_line) {
  com_settings com;
  com.init_interval = 100;
  com.receive_queues = 4;
  com.send_queues = 3;
  com.send_stop = 1000;
  com.send_interval = 7;
  com.event_interval = 50;
  com.main_cycle = 5;
  // The counts are printed as the settings give them, not recounted: records.ipdus stays empty
  // here, yet 6, 2 and 5 are expected.
  com.can_id_count = 6;
  com.sent_count = 2;
  com.received_count = 5;
  com.receive_interrupt = "CAN_FALSE";
  com.own_node_name = "ECU_A";
  com.own_node_can_id = 0x12;
  com_records records;
  records.settings = {com};
  // The second value of a row becomes the number of the node's macro. The own CAN-ID comes from
  // the settings: the row of ECU_A holds 0, but 0x012 is expected.
  records.nodes = {{"ECU_A", 0, "TRUE", 0}, {"ECU_B", 1, "FALSE", 0x20}};
  std::vector<std::string> expected = {
      "#define CAN_ECU_INIT_TIME\t\t(100)",
      "#define CAN_COM_NUM_RCVQUE\t\t(4)\t\t\t\t/* 受信キューの数 */",
      "#define CAN_COM_NUM_SNDQUE\t\t(3)\t\t\t\t/* 送信キューの数 */",
      "#define CAN_COM_TIME_SNDSTOP\t(1000)\t\t\t\t/* 通信途絶判定時間 */",
      "#define CAN_COM_SND_IVL\t\t\t(7)\t\t\t\t/* COM送信間の確保時間(ms) */",
      "#define CAN_COM_EVNT_ITV_CNTDATA ((UINT16)(50))\t/* カウンタ値 */",
      "#define CAN_COM_MAIN_CYCLE\t\t(5)\t\t\t\t/* メイン1周期 */",
      "#define CAN_COM_NUM_CANID\t\t(6)\t\t\t\t/* 送受信CAN-IDの数 */",
      "#define CAN_COM_NUM_SNDDATA\t\t(2)\t\t\t\t/* 送信データIDの数 */",
      "#define CAN_COM_NUM_RCVDATA\t\t(5)\t\t\t\t/* 受信データIDの数 */",
      "#define CAN_COM_USE_RCVINT\t\t(CAN_FALSE)\t\t/* COMの受信割込み使用 */",
      "#define ECU_A\t\t\t\t( 0 )",
      "#define ECU_B\t\t\t\t( 1 )",
      "#define CAN_COM_OWN_NODE_CANID\t((UINT16)(0x012))\t/* COM自ノードCAN-ID */",
      "#define CAN_COM_OWN_NODE_IDX\t(ECU_A)\t\t/* COM自ノードコールバックインデックス */",
      "#define CAN_COM_NM_INDIRECT",
  };
  // The generated text is CP932 while these literals are UTF-8, so the Japanese comments would
  // differ byte for byte without the conversion.
  for (std::string& line : expected) line = utf8_to_cp932(line);
  EXPECT_EQ(expected, nira_test::value_lines(can_com_def_text(records)));
}

TEST(can_com_def_text, without_cancom_no_macro_line) {
  // Even CAN_COM_NM_INDIRECT, which carries no value, must be absent.
  EXPECT_EQ(std::vector<std::string>(), nira_test::value_lines(can_com_def_text({})));
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
