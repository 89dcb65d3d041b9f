/*
 * Writes the bodies of the generated COM API header and source. The header joins text already
 * prepared in the IPDU records: their structures become members of one union, and their access
 * macros follow the buffer declarations. The source defines the two buffers that the header
 * declares extern, so types, names and sizes must agree between both functions.
 */
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"

#include <ostream>
#include <string>

#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void write_api_header(const std::vector<const oil_ipdu::idb*>& ipdus, std::ostream& out) {
  out << "\n" << cp932("/* 送受信データ共用体定義 */\n") << "union APIDataType {\n";
  for (const oil_ipdu::idb* ipdu : ipdus) out << ipdu->structure_text;
  // The byte and word arrays overlay the IPDU structures, giving raw access to the same 8 data
  // bytes.
  out << "\tUINT8 byte[8];\n\tUINT16 word[4];\n};\n"
      << "\n"
      << cp932("/* APIバッファ外部参照 */\n")
      << "extern union APIDataType  api_rcvdata[CAN_COM_NUM_RCVDATA];\n"
      << "extern union APIDataType  api_snddata[CAN_COM_NUM_SNDDATA];\n"
      << "\n"
      << cp932("/* ユーザアクセス用マクロ */\n");
  for (const oil_ipdu::idb* ipdu : ipdus) out << ipdu->macro_text;
  out << "\n";
}

void write_api_source(std::ostream& out) {
  out << "\n"
      << cp932("/* 送受信データの実体 */\n")
      << "union APIDataType api_rcvdata[CAN_COM_NUM_RCVDATA];\n"
      << "union APIDataType api_snddata[CAN_COM_NUM_SNDDATA];\n";
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
