/*
 * Builds the two texts as strings, with the structures and macros of each IPDU appended by the
 * bit-field helpers. The header text declares the receive and send buffers extern and the source
 * text defines them, so their names and size macros must stay the same in both.
 */
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

std::string can_com_api_header_text(const com_records& records) {
  std::string text;
  // Only an estimate to save reallocations; a longer text still fits, as the string grows.
  text.reserve(512 + records.ipdus.size() * 448);  // a structure and a few macros per IPDU
  text += "\n";
  text += cp932("/* 送受信データ共用体定義 */\n");
  text += "union APIDataType {\n";
  for (const ipdu_row& ipdu : records.ipdus) append_structure_text(text, ipdu.name, ipdu.fields);
  // These members overlay the IPDU structures, so the same 8 bytes can be reached as bytes or
  // words.
  text += "\tUINT8 byte[8];\n\tUINT16 word[4];\n};\n\n";
  text += cp932("/* APIバッファ外部参照 */\n");
  text += "extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];\n"
          "extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];\n\n";
  text += cp932("/* ユーザアクセス用マクロ */\n");
  for (const ipdu_row& ipdu : records.ipdus) {
    append_macro_text(text, ipdu.name, ipdu.number, ipdu.received, ipdu.fields);
  }
  text += "\n";
  return text;
}

std::string can_com_api_source_text() {
  std::string text = "\n";
  text += cp932("/* 送受信データの実体 */\n");
  text += "union APIDataType api_rcvdata[CAN_COM_NUM_RCVDATA];\n"
          "union APIDataType api_snddata[CAN_COM_NUM_SNDDATA];\n";
  return text;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
