#include "vedrin/osek/indirectnm_com/can_com_table_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/generated_lines.h"
#include "vedrin/osek/indirectnm_com/com_network.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

// Zero is where the two formats differ: a CAN-ID of 0 has three digits and a data ID of 0 has
// four, although 1 gives 0x001 in both. Larger data IDs are not cut, as 0x1234 shows.
TEST(can_com_table_text, identifier_formats_and_their_zero_forms) {
  EXPECT_EQ("0x000", can_id_text(0));
  EXPECT_EQ("0x001", can_id_text(1));
  EXPECT_EQ("0x7ff", can_id_text(0x7FF));
  EXPECT_EQ("0x0000", data_id_text(0));
  EXPECT_EQ("0x001", data_id_text(1));
  EXPECT_EQ("0x0ff", data_id_text(255));
  EXPECT_EQ("0x1234", data_id_text(0x1234));
}

// An IPDU's record: CAN-ID, data ID and whether the data ID is in the frame.
ipdu_row ipdu(std::uint32_t can_id, std::uint32_t data_id, bool data_id_format) {
  ipdu_row b;
  b.can_id = can_id;
  b.data_id = data_id;
  b.data_id_format = data_id_format;
  return b;
}

// Periodic, without the send interval, 8 bytes every 100, the frame 0x53.
ipdu_row sent(std::uint32_t can_id, std::uint32_t data_id, bool data_id_format) {
  ipdu_row b = ipdu(can_id, data_id, data_id_format);
  b.transmission_mode = transmission_mode_index("PERIODIC");
  b.byte_count = 8;
  b.time_period = 100;
  b.initial_frame = {0x53};
  return b;
}

// 2 bytes, time-out 300, "8 bytes" when too long, "cancel" when too short,
// the frame 0x52.
ipdu_row received(std::uint32_t can_id, std::uint32_t data_id, bool data_id_format) {
  ipdu_row b = ipdu(can_id, data_id, data_id_format);
  b.received = true;
  b.byte_count = 2;
  b.timeout = 300;
  b.size_over = size_handling_index("GETDATA8BYTE");
  b.size_under = size_handling_index("GETDATACANCEL");
  b.initial_frame = {0x52};
  return b;
}

TEST(can_com_table_text, rows_of_every_table_with_a_shared_can_id) {
  // Two data-ID frames share CAN-ID 0x210; the received 0x220 is sent by
  // node B (the own node A is never searched); nobody sends 0x300.
  com_records records;
  records.ipdus = {sent(528, 1, true), received(544, 544, false), sent(528, 0, true),
                   received(768, 768, false)};
  records.monitored = monitored_nodes({{"A", 0, "TRUE", 0}, {"B", 1, "FALSE", 544},
                                       {"C", 2, "FALSE", 544}});
  const std::vector<std::string> rows = {
      // CANID_TABLE: one row per CAN-ID
      "\t{ 0x210, CAN_COM_DATAID_IS_DATA },",
      "\t{ 0x220, CAN_COM_DATAID_IS_CANID },",
      "\t{ 0x300, CAN_COM_DATAID_IS_CANID }",
      // CANRCVDATA_TABLE
      "\t{ 0x220, 2, 300, 300,",
      "\t\tCAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,",
      "\t\t{ 0x52 }",
      "\t},",
      "\t{ 0x300, 2, 300, 300,",
      "\t\tCAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,",
      "\t\t{ 0x52 }",
      "\t}",
      // CANSNDDATA_TABLE
      "\t{ 0x001, 0x210, CAN_COM_PERIODIC_MODE, CAN_FALSE,",
      "\t\t8, 0, 100,",
      "\t\t{ 0x53 }",
      "\t},",
      "\t{ 0x0000, 0x210, CAN_COM_PERIODIC_MODE, CAN_FALSE,",
      "\t\t8, 0, 100,",
      "\t\t{ 0x53 }",
      "\t}",
      // CAN_RCV_IDX_TBL: the sender of each received frame
      "\t\tB,",
      "\t\tCAN_COM_NO_USE",
  };
  EXPECT_EQ(rows, nira_test::value_lines(can_com_table_text(records)));
}

TEST(can_com_table_text, empty_tables_keep_their_frames) {
  com_records records;
  records.ipdus = {sent(0, 0, false)};
  const std::string text = can_com_table_text(records);
  EXPECT_NE(std::string::npos, text.find("\t{ 0x000, CAN_COM_DATAID_IS_CANID }\n};\n"));
  EXPECT_NE(std::string::npos,
            text.find("CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {\n\n};\n"));
  EXPECT_NE(std::string::npos, text.find("CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {\n\n};\n\n"));
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
