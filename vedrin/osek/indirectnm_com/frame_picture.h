// The frame pictures of -layout: for every IPDU, one row per byte of its
// frame and one column per bit (7, the most significant, to 0), each bit
// marked with the signal that occupies it, and a legend that maps the marks
// to the MESSAGE names with their bit position, size and initial value.
// Each row ends with the byte of the initial frame that can_com_table.c
// holds. Plain ASCII apart from the names, within 80 columns for names of
// up to 32 characters.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_FRAME_PICTURE_H
#define VEDRIN_OSEK_INDIRECTNM_COM_FRAME_PICTURE_H

#include <iosfwd>
#include <string>

#include "vedrin/osek/indirectnm_com/com_records.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// Marks of the picture besides the signals' own.
constexpr char data_id_mark = '#';  // the data ID byte
constexpr char reserved_mark = '.';  // a bit no signal occupies
constexpr char beyond_size_mark = '-';  // a bit of the last byte past SIZEINBITS

// The mark of the i-th signal of a frame: A-Z, a-z, 0-9, '@', '$', then
// round again (only a frame longer than 64 bits has more signals).
char signal_mark(std::size_t i);

void write_frame_picture(const ipdu_row& ipdu, const com_records& records, std::ostream& out);

// Every frame in declaration order.
void write_frame_pictures(const com_records& records, std::ostream& out);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
