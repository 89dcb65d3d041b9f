// Placing the initial values bit by bit keeps the rule "frame bit k is bit
// 7 - k % 8 of byte k / 8" in one place (append_bit); fields of any width
// and alignment then need no special cases.
#include "vedrin/osek/indirectnm_com/initial_frame.h"

#include <algorithm>

#include "vedrin/number_text.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void frame_bits::append_byte(std::uint32_t value) {
  bytes_.push_back(value);
  fill_ += 8;
}

void frame_bits::append_bit(bool set) {
  pending_ = (pending_ << 1) | (set ? 1u : 0u);
  ++fill_;
  if (fill_ % 8 == 0) {
    bytes_.push_back(pending_);
    pending_ = 0;
  }
}

// Whole zero bytes go in at once: at a byte boundary nothing is pending.
void frame_bits::fill_zero_to(std::uint64_t end) {
  while (fill_ < end && fill_ % 8 != 0) append_bit(false);
  while (fill_ < end && end - fill_ >= 8) append_byte(0);
  while (fill_ < end) append_bit(false);
}

void frame_bits::append_bits(std::uint64_t value, std::uint64_t count) {
  for (std::uint64_t i = count; i > 0; --i) {
    const std::uint64_t bit = i - 1;
    append_bit(bit < 64 && ((value >> bit) & 1u) != 0);
  }
}

namespace {

// The text "%#04x" gives a non-zero value: "0x" and at least two lower-case
// hexadecimal digits.
void append_hex_byte(std::string& text, std::uint32_t value) {
  text += "0x";
  append_hex_digits(text, value, 2, letter_case::lower);
}

void append_byte_text(std::string& text, std::uint32_t value) {
  if (value == 0) {
    text += "0x00";
  } else {
    append_hex_byte(text, value);
  }
}

}  // namespace

// Every frame of the tables passes here: each byte goes in with its
// separator in one piece, the text append_byte_text writes for it ("0x"
// and two lower-case digits); only a value above a byte takes that way.
void append_frame_text(std::string& text, const std::vector<std::uint32_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  text += "{ ";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint32_t value = bytes[i];
    if (value > 0xFF) {
      if (i > 0) text += ", ";
      append_byte_text(text, value);
      continue;
    }
    const char piece[] = {',', ' ', '0', 'x', digits[value >> 4], digits[value & 0xF]};
    const std::size_t skip = i > 0 ? 0 : 2;
    text.append(piece + skip, sizeof piece - skip);
  }
  text += " }";
}

std::string frame_text(const std::vector<std::uint32_t>& bytes) {
  std::string text;
  text.reserve(4 + bytes.size() * 6);
  append_frame_text(text, bytes);
  return text;
}

std::string byte_text(std::uint32_t value) {
  std::string text;
  append_byte_text(text, value);
  return text;
}

std::uint64_t carried_initial_value(const layout_entry& entry) {
  const std::uint64_t value = entry.initial_value & 0xFFFFFFFFu;
  return entry.message_size >= 64 ? value : value & ((std::uint64_t{1} << entry.message_size) - 1);
}

std::vector<std::uint32_t> initial_frame_bytes(const run_diagnostics& diagnostics,
                                               const frame_source& source,
                                               const frame_fault_notes& notes) {
  check_frame(diagnostics, source.ipdu_name, source.size_in_bits, source.data_id_format,
              source.layout, notes);
  frame_bits bits;
  if (source.data_id_format) bits.append_byte(source.data_id);
  for (const layout_entry& entry : source.layout) {
    bits.fill_zero_to(entry.bit_position);
    bits.append_bits(carried_initial_value(entry), entry.message_size);
  }
  bits.fill_zero_to(64);
  return bits.bytes();
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
