// The initial frame of an IPDU: the eight bytes a frame holds before the
// application writes any message, built by placing each message's initial
// value at its bit position. Frame bit k lies in byte k / 8 at bit
// 7 - k % 8, so bit 0 is the most significant bit of the first byte and a
// field's most significant bit comes first.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_INITIAL_FRAME_H
#define VEDRIN_OSEK_INDIRECTNM_COM_INITIAL_FRAME_H

#include <cstdint>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_com/frame_faults.h"
#include "vedrin/osek/indirectnm_com/frame_layout.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// Bits appended one after another, most significant first; a byte is
// complete when its eighth bit is placed.
class frame_bits {
 public:
  frame_bits() { bytes_.reserve(8); }  // a CAN frame's bytes
  // A whole first byte, taken as it stands: a data ID above 255 is kept
  // whole and later written with all its digits.
  void append_byte(std::uint32_t value);
  // Zero bits up to (not including) frame bit `end`; nothing when the fill
  // position is already there.
  void fill_zero_to(std::uint64_t end);
  // The `count` low bits of `value`, most significant first; bits above
  // bit 63 of a wider field are zero.
  void append_bits(std::uint64_t value, std::uint64_t count);

  std::uint64_t fill_position() const { return fill_; }
  // The complete bytes; an unfinished last byte is not among them.
  const std::vector<std::uint32_t>& bytes() const { return bytes_; }

 private:
  void append_bit(bool set);

  std::vector<std::uint32_t> bytes_;
  std::uint32_t pending_ = 0;
  std::uint64_t fill_ = 0;
};

// "{ 0x10, 0x22, 0x00, ... }": a zero byte as "0x00", any other as "%#04x".
std::string frame_text(const std::vector<std::uint32_t>& bytes);
// frame_text of `bytes` appended to `text`.
void append_frame_text(std::string& text, const std::vector<std::uint32_t>& bytes);
// One byte as frame_text writes it.
std::string byte_text(std::uint32_t value);

// What the frame carries of a message's initial value: its low
// MESSAGESIZE bits (the value is 32 bits wide; a wider field is zero above).
std::uint64_t carried_initial_value(const layout_entry& entry);

// What the frame is built from: the IPDU's own values and its layout.
struct frame_source {
  std::string ipdu_name;
  std::uint32_t size_in_bits = 0;
  bool data_id_format = false;  // the first byte carries the data ID
  std::uint32_t data_id = 0;
  frame_layout layout;
};

// The initial frame of an IPDU, byte by byte: eight bytes, or more when the
// layout reaches beyond bit 64. Reports (ends the run) a message that starts
// inside the previous one ("... is overlapping") and one that ends beyond
// SIZEINBITS, each followed by its notes.
std::vector<std::uint32_t> initial_frame_bytes(const run_diagnostics& diagnostics,
                                               const frame_source& source,
                                               const frame_fault_notes& notes = {});

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
