// Placing the initial values bit by bit keeps the rule "frame bit k is bit
// 7 - k % 8 of byte k / 8" in one place (append_bit); fields of any width
// and alignment then need no special cases.
#include "vedrin/osek/indirectnm_com/initial_frame.h"

#include <boost/format.hpp>

#include "vedrin/message.h"
#include "vedrin/reporter.h"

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

void frame_bits::fill_zero_to(std::uint64_t end) {
  while (fill_ < end) append_bit(false);
}

void frame_bits::append_bits(std::uint64_t value, std::uint64_t count) {
  for (std::uint64_t i = count; i > 0; --i) {
    const std::uint64_t bit = i - 1;
    append_bit(bit < 64 && ((value >> bit) & 1u) != 0);
  }
}

std::string frame_text(const std::vector<std::uint32_t>& bytes) {
  std::string text = "{ ";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += ", ";
    text += bytes[i] == 0 ? std::string("0x00") : (boost::format("%#04x") % bytes[i]).str();
  }
  return text + " }";
}

std::string initial_frame_text(const frame_source& source) {
  frame_bits bits;
  std::string previous;
  if (source.data_id_format) {
    bits.append_byte(source.data_id);
    previous = "DATAID";
  }
  for (const layout_entry& entry : source.layout) {
    const std::uint64_t begin = entry.bit_position;
    if (begin < bits.fill_position()) {
      reporter().error(message("`%1%' of `%2%' object `%3%' and `%4%' is overlapping") %
                       "BITPOSITION" % "NETWORKMESSAGE" % previous % entry.network_message_name);
    }
    if (begin + entry.message_size > source.size_in_bits) {
      reporter().error(message("attribute `%1%' in %2% is invalid value `%3%'") % "SIZEINBITS" %
                       source.ipdu_name % source.size_in_bits);
    }
    bits.fill_zero_to(begin);
    bits.append_bits(entry.initial_value & 0xFFFFFFFFu, entry.message_size);
    previous = entry.network_message_name;
  }
  bits.fill_zero_to(64);
  return frame_text(bits.bytes());
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
