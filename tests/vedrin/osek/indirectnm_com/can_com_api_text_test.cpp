/*
 * Checks the C text that declares and defines the API's send and receive buffers. The writers put
 * their output into a string stream, which is compared whole for the fixed parts and searched for
 * the parts that come from IPDU records. Expected Japanese comments are converted to code page
 * 932, the encoding the writers emit.
 */
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"

#include <sstream>

#include <gtest/gtest.h>

#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

// Without records the union keeps its byte and word views, and the macro heading is followed by a
// single blank line.
TEST(can_com_api_text, header_without_ipdu_has_the_bare_union) {
  std::ostringstream out;
  write_api_header({}, out);
  EXPECT_EQ(utf8_to_cp932("\n"
                          "/* 送受信データ共用体定義 */\n"
                          "union APIDataType {\n"
                          "\tUINT8 byte[8];\n"
                          "\tUINT16 word[4];\n"
                          "};\n"
                          "\n"
                          "/* APIバッファ外部参照 */\n"
                          "extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];\n"
                          "extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];\n"
                          "\n"
                          "/* ユーザアクセス用マクロ */\n"
                          "\n"),
            out.str());
}

// The writer takes pointers, so both records must outlive the call. Structures go before the byte
// view and macros under their heading, each in list order.
TEST(can_com_api_text, header_concatenates_the_records_in_order) {
  oil_ipdu::idb a, b;
  a.structure_text = "\tstruct { A } A_def;\n";
  a.macro_text = "#define  MA\n";
  b.structure_text = "\tstruct { B } B_def;\n";
  b.macro_text = "#define  MB\n";
  std::ostringstream out;
  write_api_header({&a, &b}, out);
  const std::string text = out.str();
  EXPECT_NE(std::string::npos,
            text.find("union APIDataType {\n\tstruct { A } A_def;\n\tstruct { B } B_def;\n"
                      "\tUINT8 byte[8];\n"));
  EXPECT_NE(std::string::npos, text.find("\n#define  MA\n#define  MB\n\n"));
}

// Names and array sizes have to agree with the extern declarations in the header.
TEST(can_com_api_text, source_defines_both_buffers) {
  std::ostringstream out;
  write_api_source(out);
  EXPECT_EQ(utf8_to_cp932("\n/* 送受信データの実体 */\n"
                          "union APIDataType api_rcvdata[CAN_COM_NUM_RCVDATA];\n"
                          "union APIDataType api_snddata[CAN_COM_NUM_SNDDATA];\n"),
            out.str());
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
