#include "vedrin/osek/indirectnm_com/can_com_table_text.h"

#include <initializer_list>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

TEST(can_com_table_text, identifier_formats_and_their_zero_forms) {
  EXPECT_EQ("0x000", can_id_text(0));
  EXPECT_EQ("0x001", can_id_text(1));
  EXPECT_EQ("0x7ff", can_id_text(0x7FF));
  EXPECT_EQ("0x0000", data_id_text(0));
  EXPECT_EQ("0x001", data_id_text(1));
  EXPECT_EQ("0x0ff", data_id_text(255));
  EXPECT_EQ("0x1234", data_id_text(0x1234));
}

TEST(can_com_table_text, drops_only_the_separator_after_the_last_row) {
  EXPECT_EQ("\t{ a },\n\t{ b }", without_last_separator("\t{ a },\n\t{ b },\n"));
  EXPECT_EQ("", without_last_separator(""));
}

std::shared_ptr<kernel_cfg::initial_block> block(
    std::initializer_list<std::pair<const char*, const char*>> values) {
  auto b = std::make_shared<kernel_cfg::initial_block>();
  for (const auto& v : values) b->set_value(v.first, v.second);
  return b;
}

std::shared_ptr<kernel_cfg::initial_block> sent(const char* can_id, const char* data_id,
                                                 const char* pos) {
  return block({{"canid", can_id}, {"dataid", data_id}, {"pos", pos},
                {"ipduproperty", "IPDU_SENT"}, {"sndmode", "CAN_COM_PERIODIC_MODE"},
                {"usesndinterval", "CAN_FALSE"}, {"dlc", "8"}, {"timeoffset", "0"},
                {"timeperiod", "100"}, {"def", "{ S }"}});
}

std::shared_ptr<kernel_cfg::initial_block> received(const char* can_id, const char* data_id,
                                                     const char* pos) {
  return block({{"canid", can_id}, {"dataid", data_id}, {"pos", pos},
                {"ipduproperty", "IPDU_RECEIVED"}, {"dlc", "2"}, {"mask", "300"},
                {"timeout", "300"}, {"dlcsizeover", "CAN_COM_GET_DATA_8BYTE"},
                {"dlcsizeunder", "CAN_COM_GET_DATA_CANCEL"}, {"def", "{ R }"}});
}

std::shared_ptr<kernel_cfg::initial_block> node(const char* name, const char* own,
                                                const char* main_use) {
  return block({{"name", name}, {"OwnNode", own}, {"MainUseCanId", main_use}});
}

TEST(can_com_table_text, whole_tables_with_a_shared_can_id) {
  // Two data-ID frames share CAN-ID 0x210; the received 0x220 is sent by
  // node B (the own node A is never searched); nobody sends 0x300.
  const kernel_cfg::block_list ipdus = {
      sent("528", "1", "CAN_COM_DATAID_IS_DATA"), received("544", "544", "CAN_COM_DATAID_IS_CANID"),
      sent("528", "0", "CAN_COM_DATAID_IS_DATA"), received("768", "768", "CAN_COM_DATAID_IS_CANID")};
  const kernel_cfg::block_list nodes = {node("A", "TRUE", "0"), node("B", "FALSE", "544"),
                                        node("C", "FALSE", "544")};
  std::ostringstream out;
  write_can_com_tables(ipdus, nodes, out);
  EXPECT_EQ(utf8_to_cp932("\n"
                          "/* CANIDとデータID関連テーブル */\n"
                          "const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {\n"
                          "\t{ 0x210, CAN_COM_DATAID_IS_DATA },\n"
                          "\t{ 0x220, CAN_COM_DATAID_IS_CANID },\n"
                          "\t{ 0x300, CAN_COM_DATAID_IS_CANID }\n"
                          "};\n"
                          "\n"
                          "/* 受信データ関連テーブル */\n"
                          "const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {\n"
                          "\t{ 0x220, 2, 300, 300,\n"
                          "\t\tCAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,\n"
                          "\t\t{ R }\n"
                          "\t},\n"
                          "\t{ 0x300, 2, 300, 300,\n"
                          "\t\tCAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,\n"
                          "\t\t{ R }\n"
                          "\t}\n"
                          "};\n"
                          "\n"
                          "/* 送信データ関連テーブル */\n"
                          "const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {\n"
                          "\t{ 0x001, 0x210, CAN_COM_PERIODIC_MODE, CAN_FALSE,\n"
                          "\t\t8, 0, 100,\n"
                          "\t\t{ S }\n"
                          "\t},\n"
                          "\t{ 0x0000, 0x210, CAN_COM_PERIODIC_MODE, CAN_FALSE,\n"
                          "\t\t8, 0, 100,\n"
                          "\t\t{ S }\n"
                          "\t}\n"
                          "};\n"
                          "/* ノード監視インデックステーブル */\n"
                          "const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {\n"
                          "\t\tB,\n"
                          "\t\tCAN_COM_NO_USE\n"
                          "};\n"
                          "\n"),
            out.str());
}

TEST(can_com_table_text, empty_tables_keep_their_frames) {
  std::ostringstream out;
  write_can_com_tables({sent("0", "0", "CAN_COM_DATAID_IS_CANID")}, {}, out);
  const std::string text = out.str();
  EXPECT_NE(std::string::npos, text.find("\t{ 0x000, CAN_COM_DATAID_IS_CANID }\n};\n"));
  EXPECT_NE(std::string::npos,
            text.find("CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {\n\n};\n"));
  EXPECT_NE(std::string::npos, text.find("CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {\n\n};\n\n"));
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
