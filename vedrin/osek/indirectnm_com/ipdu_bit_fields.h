// The bit-field structure of an IPDU in the API header's data union: the
// frame layout cut into UINT8 bit-fields that never cross a byte boundary,
// messages split into name_1, name_2, ... where they do, and the gaps filled
// with reserved fields numbered per IPDU.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_IPDU_BIT_FIELDS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_IPDU_BIT_FIELDS_H

#include <cstdint>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_com/frame_faults.h"
#include "vedrin/osek/indirectnm_com/frame_layout.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

struct bit_field {
  std::string name;
  std::uint32_t width = 0;
  bool user = false;  // a piece of a message; false for a reserved piece
};
using bit_field_list = std::vector<bit_field>;

// How many pieces a message of `size` bits from `bit_position` is cut
// into: one per byte it touches, or 0 when it stays within one byte and
// keeps its name.
std::uint64_t message_piece_count(std::uint64_t bit_position, std::uint64_t size);

// The fields of an IPDU in frame order, up to bit 64 at least. A message
// that starts inside the one before it (or inside the data ID byte)
// reports "`BITPOSITION' of `NETWORKMESSAGE' object `<earlier>' and
// `<later>' is overlapping", the same line the initial frame gives, then
// the overlap notes; the run ends.
bit_field_list split_bit_fields(const run_diagnostics& diagnostics, bool data_id_format,
                                const frame_layout& layout, const frame_fault_notes& notes = {});

// "\tstruct {\n", one "\t\tUINT8\tname:width;\n" per field, "\t} <ipdu>_def;\n".
std::string structure_text(const std::string& ipdu_name, const bit_field_list& fields);
void append_structure_text(std::string& text, const std::string& ipdu_name,
                           const bit_field_list& fields);

// One access macro per user field, into api_rcvdata or api_snddata at the
// IPDU's buffer index.
std::string macro_text(const std::string& ipdu_name, int number, bool received,
                       const bit_field_list& fields);
void append_macro_text(std::string& text, const std::string& ipdu_name, int number, bool received,
                       const bit_field_list& fields);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
