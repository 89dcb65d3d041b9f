#include "nira_import/signal_layout.h"

namespace nira_import {

namespace {

// DBC's start bit of a big-endian signal names its most significant bit
// with bit 7 as the top bit of byte 0; the configuration counts frame bits
// from the top bit of byte 0 on. The numbering is its own inverse.
std::uint32_t frame_bit_of(std::uint32_t dbc_bit) { return dbc_bit / 8 * 8 + 7 - dbc_bit % 8; }

}  // namespace

placement place(const vedrin::dbc::signal& s, std::uint32_t frame_bits) {
  placement p;
  if (s.size == 0 || s.size > 64) {
    p.reason = "its size is not 1 to 64 bits";
    return p;
  }
  if (s.little_endian) {
    // Little-endian bits run upwards from the least significant one; inside
    // one byte that is the same field as a big-endian one.
    const std::uint64_t last = std::uint64_t(s.start_bit) + s.size - 1;
    if (last >= frame_bits) {
      p.reason = "it runs past the end of its frame";
    } else if (s.start_bit / 8 != last / 8) {
      p.reason = "it is little-endian and crosses a byte boundary, which the frame layout of the "
                 "middleware (big-endian) cannot hold";
    } else {
      p.placed = true;
      p.bit = frame_bit_of(static_cast<std::uint32_t>(last));
    }
    return p;
  }
  if (s.start_bit >= frame_bits || std::uint64_t(frame_bit_of(s.start_bit)) + s.size > frame_bits) {
    p.reason = "it runs past the end of its frame";
    return p;
  }
  p.placed = true;
  p.bit = frame_bit_of(s.start_bit);
  return p;
}

std::uint64_t bits_mask(std::uint32_t first, std::uint32_t size) {
  const std::uint64_t ones = size >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << size) - 1;
  return ones << (64 - first - size);
}

}  // namespace nira_import
