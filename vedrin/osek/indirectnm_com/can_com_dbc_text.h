// The text of can_com.dbc: the CAN database in the DBC format that CAN
// analysers, cantools, canmatrix and logging tools read. Signals are
// big-endian (Motorola, "@0+"), which is exactly the frame layout of the
// COM tables: frame bit 0 is the most significant bit of byte 0, and a
// field's most significant bit comes first. The text is plain ASCII.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DBC_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DBC_TEXT_H

#include <cstdint>
#include <iosfwd>
#include <string>

#include "vedrin/osek/indirectnm_com/can_database.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The DBC start bit of a big-endian signal whose most significant bit is
// frame bit `frame_bit`: DBC numbers the bits of byte n from 8n (least
// significant) to 8n + 7 (most significant).
std::uint32_t dbc_start_bit(std::uint32_t frame_bit);

// 2^size - 1 in decimal, for any size.
std::string largest_value_text(std::uint32_t size);

// `text` (a host text, see host_text.h) as it may stand inside a DBC
// string, which is ASCII: '"' written as '\'' and '\\' as '/', so that no
// escape can end the string early; a character outside ASCII as its escape
// ("\u30C4"), a control character as '?'.
std::string dbc_string_safe(const std::string& text);

// The whole file. `banner` is the general comment that opens the comments
// (the file name, version and, unless -withoutinfo, date and command line).
void write_can_com_dbc(const can_database& database, const std::string& banner,
                       std::ostream& out);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
