// Every row of these tables is built from the numbers and choices of the
// IPDU and CANNODE rows: each is formatted once, here, straight into the
// text of its table.
#include "vedrin/osek/indirectnm_com/can_com_table_text.h"

#include <map>
#include <set>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_com/initial_frame.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// "0x" and at least three lower-case digits: "%#05x" of a non-zero number.
void append_id(std::string& text, std::uint32_t id) {
  // Three digits are a minimum, not a limit: 0x7 becomes 0x007, and 0x12345 keeps its five digits.
  text += "0x";
  append_hex_digits(text, id, 3, letter_case::lower);
}

void append_can_id(std::string& text, std::uint32_t can_id) { append_id(text, can_id); }

void append_data_id(std::string& text, std::uint32_t data_id) {
  // Zero needs its own branch because append_id would write it as 0x000, one digit short of the
  // text wanted here. Other values share the CAN-ID form, so 0x12 gives 0x012.
  if (data_id == 0) {
    text += "0x0000";
  } else {
    append_id(text, data_id);
  }
}

}  // namespace

std::string can_id_text(std::uint32_t can_id) {
  std::string text;
  append_can_id(text, can_id);
  return text;
}

std::string data_id_text(std::uint32_t data_id) {
  std::string text;
  append_data_id(text, data_id);
  return text;
}

namespace {

// The comment, the frame up to its rows, the rows (appended by
// `append_rows`) without the ",\n" after the last one, and the end of the
// frame. The rows go straight into the file's text.
template <class Rows>
void append_table(std::string& text, const char* comment, const char* head, Rows append_rows,
                  const char* tail) {
  text += cp932(comment);
  text += head;
  const std::size_t rows_start = text.size();
  append_rows(text);
  if (text.size() - rows_start >= 2) text.resize(text.size() - 2);
  text += tail;
}

// One row per distinct CAN-ID, in the order the CAN-IDs first appear.
void append_can_id_rows(std::string& rows, const std::vector<ipdu_row>& ipdus) {
  std::set<std::uint32_t> seen;
  for (const ipdu_row& row : ipdus) {
    if (!seen.insert(row.can_id).second) continue;
    rows += "\t{ ";
    append_can_id(rows, row.can_id);
    rows += row.data_id_format ? ", CAN_COM_DATAID_IS_DATA },\n" : ", CAN_COM_DATAID_IS_CANID },\n";
  }
}

void append_receive_rows(std::string& rows, const std::vector<ipdu_row>& ipdus) {
  for (const ipdu_row& row : ipdus) {
    if (!row.received) continue;
    rows += "\t{ ";
    append_data_id(rows, row.data_id);
    rows += ", ";
    append_decimal(rows, row.byte_count);
    rows += ", ";
    append_decimal(rows, row.timeout);  // the mask
    rows += ", ";
    append_decimal(rows, row.timeout);
    rows += ",\n\t\t";
    rows += size_over_text(row.size_over);
    rows += ", ";
    rows += size_under_text(row.size_under);
    rows += ",\n\t\t";
    append_frame_text(rows, row.initial_frame);
    rows += "\n\t},\n";
  }
}

void append_send_rows(std::string& rows, const std::vector<ipdu_row>& ipdus) {
  for (const ipdu_row& row : ipdus) {
    if (row.received) continue;
    rows += "\t{ ";
    append_data_id(rows, row.data_id);
    rows += ", ";
    append_can_id(rows, row.can_id);
    rows += ", ";
    rows += send_mode_text(row.transmission_mode);
    rows += row.use_send_interval ? ", CAN_TRUE,\n\t\t" : ", CAN_FALSE,\n\t\t";
    append_decimal(rows, row.byte_count);
    rows += ", ";
    append_decimal(rows, row.time_offset);
    rows += ", ";
    append_decimal(rows, row.time_period);
    rows += ",\n\t\t";
    append_frame_text(rows, row.initial_frame);
    rows += "\n\t},\n";
  }
}

void append_index_rows(std::string& rows, const std::vector<ipdu_row>& ipdus,
                       const std::map<std::uint32_t, std::string>& monitored) {
  for (const ipdu_row& row : ipdus) {
    if (!row.received) continue;
    auto found = monitored.find(row.can_id);
    rows += "\t\t";
    if (found == monitored.end()) {
      rows += "CAN_COM_NO_USE";
    } else {
      rows += found->second;
    }
    rows += ",\n";
  }
}

}  // namespace

std::string can_com_table_text(const com_records& records) {
  const std::vector<ipdu_row>& ipdus = records.ipdus;
  std::string text;
  text.reserve(512 + ipdus.size() * 192);
  text += "\n";
  append_table(text, "/* CANIDとデータID関連テーブル */\n",
               "const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {\n",
               [&](std::string& rows) { append_can_id_rows(rows, ipdus); }, "\n};\n");
  text += "\n";
  append_table(text, "/* 受信データ関連テーブル */\n",
               "const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {\n",
               [&](std::string& rows) { append_receive_rows(rows, ipdus); }, "\n};\n");
  text += "\n";
  append_table(text, "/* 送信データ関連テーブル */\n",
               "const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {\n",
               [&](std::string& rows) { append_send_rows(rows, ipdus); }, "\n};\n");
  append_table(text, "/* ノード監視インデックステーブル */\n",
               "const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {\n",
               [&](std::string& rows) { append_index_rows(rows, ipdus, records.monitored); },
               "\n};\n");
  text += "\n";
  return text;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
