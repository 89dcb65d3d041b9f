// The picture is drawn from a map of the frame's bits to marks, made from
// the layout alone; the bytes on the right are the initial frame as the
// table writes it. Nothing is recomputed: where a signal lies is the
// layout's answer, what the frame holds the initial frame's.
#include "vedrin/osek/indirectnm_com/frame_picture.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_com/can_com_table_text.h"
#include "vedrin/osek/indirectnm_com/can_database.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

char signal_mark(std::size_t i) {
  static const char marks[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@$";
  // Subtracting 1 leaves out the terminating null, so 64 marks remain: i = 26 gives 'a', 62 gives
  // '@', and 64 starts again at 'A'.
  return marks[i % (sizeof marks - 1)];
}

namespace {

const char* mode_name(std::uint32_t mode) {
  static const char* const names[] = {"DIRECT", "PERIODIC", "MIXED", "MIXEDEXT"};
  // The bound keeps an index of 4 or more from reading past the table; the names must stay in the
  // order of the transmission mode numbers.
  return mode < 4 ? names[mode] : "other";
}

std::string ms(std::uint32_t value) { return integer_text(value) + " ms"; }

void write_heading(const ipdu_row& ipdu, const com_records& records, std::ostream& out) {
  out << "IPDU " << ipdu.name << ": ";
  if (ipdu.received) {
    // A received CAN-ID need not have a monitored node; the heading then names no sender.
    auto sender = records.monitored.find(ipdu.can_id);
    out << "received" << (sender == records.monitored.end() ? "" : " from " + sender->second);
  } else {
    out << "sent" << (records.own_node.empty() ? "" : " by " + records.own_node);
  }
  out << ", CAN-ID " << can_id_text(ipdu.can_id);
  if (ipdu.data_id_format) out << ", data ID " << ipdu.data_id;
  out << ", " << ipdu.size_in_bits << (ipdu.size_in_bits == 1 ? " bit" : " bits") << " in "
      << ipdu.byte_count << (ipdu.byte_count == 1 ? " byte\n" : " bytes\n");
  out << "  ";
  if (ipdu.received) {
    // A zero time-out is spelled out for a received IPDU but simply left out for a sent one.
    out << (ipdu.timeout ? "time-out " + ms(ipdu.timeout) : std::string("no time-out"));
    if (ipdu.first_timeout) out << ", first time-out " << ms(ipdu.first_timeout);
  } else {
    out << mode_name(ipdu.transmission_mode);
    if (is_periodic_mode(ipdu.transmission_mode)) {
      out << " every " << ms(ipdu.time_period);
      if (ipdu.time_offset) out << ", offset " << ms(ipdu.time_offset);
    }
    if (ipdu.timeout) out << ", time-out " << ms(ipdu.timeout);
  }
  out << "\n\n";
}

// The mark of every bit of the drawn rows, frame bit 0 first.
std::vector<char> bit_marks(const ipdu_row& ipdu, std::uint64_t drawn_bits) {
  // Marks are laid down in layers, each overwriting the one before: reserved, beyond SIZEINBITS,
  // data ID, then signals. Changing the order would change which mark shows where they meet.
  std::vector<char> marks(drawn_bits, reserved_mark);
  // With 12 bits in 2 bytes, bits 12 to 15 get this mark; the loop does nothing when the size
  // fills the rows.
  for (std::uint64_t bit = ipdu.size_in_bits; bit < drawn_bits; ++bit) {
    marks[bit] = beyond_size_mark;
  }
  if (ipdu.data_id_format) {
    std::fill(marks.begin(), marks.begin() + std::min<std::uint64_t>(8, drawn_bits), data_id_mark);
  }
  const frame_layout& layout = ipdu.layout;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::uint64_t begin = layout[i].bit_position;
    // Clipped to the drawn rows so that no write goes past the vector; a signal that begins beyond
    // them draws nothing.
    const std::uint64_t end = std::min<std::uint64_t>(begin + layout[i].message_size, drawn_bits);
    for (std::uint64_t bit = begin; bit < end; ++bit) marks[bit] = signal_mark(i);
  }
  return marks;
}

const char border[] = "        +---+---+---+---+---+---+---+---+\n";

std::string padded(const std::string& text, std::size_t width) {
  // The test avoids an unsigned wrap-around: text longer than `width` comes back unchanged.
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

void write_grid(const ipdu_row& ipdu, const std::vector<char>& marks, std::ostream& out) {
  out << "          7   6   5   4   3   2   1   0    initial\n" << border;
  // marks.size() is a multiple of 8, as write_frame_picture asks for whole bytes, so the inner
  // loop stays in range. Frame bit 10 lands in row 1 under column 5.
  for (std::size_t row = 0; row * 8 < marks.size(); ++row) {
    const std::string label = "byte " + integer_text(row);
    // Right-aligned to 7 characters so the bars meet the border: "byte 0" gets one leading space,
    // "byte 10" none.
    out << std::string(label.size() < 7 ? 7 - label.size() : 0, ' ') << label << " |";
    for (std::size_t bit = 0; bit < 8; ++bit) out << ' ' << marks[row * 8 + bit] << " |";
    if (row < ipdu.initial_frame.size()) out << "  " << byte_text(ipdu.initial_frame[row]);
    out << '\n';
  }
  out << border;
}

void write_legend(const ipdu_row& ipdu, const std::vector<char>& marks, std::ostream& out) {
  const frame_layout& layout = ipdu.layout;
  const std::string data_id = data_id_signal_name;
  std::size_t width = ipdu.data_id_format ? data_id.size() : 0;
  for (const layout_entry& entry : layout) width = std::max(width, entry.message_name.size());
  if (ipdu.data_id_format) {
    out << "   " << data_id_mark << "  " << padded(data_id, width) << "  bit 0, 8 bits, data ID "
        << ipdu.data_id << '\n';
  }
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const layout_entry& entry = layout[i];
    out << "   " << signal_mark(i) << "  " << padded(entry.message_name, width) << "  bit "
        << entry.bit_position << ", " << entry.message_size
        << (entry.message_size == 1 ? " bit" : " bits") << ", initial value "
        << entry.initial_value;
    // A field narrower than its value keeps the low bits: 18 in a 4-bit message is shown as "18, 2
    // in the frame".
    const std::uint64_t carried = carried_initial_value(entry);
    if (carried != entry.initial_value) out << ", " << carried << " in the frame";
    out << '\n';
  }
  // Explains a mark only if the grid shows it; the count is reliable because no signal mark is '.'
  // or '-'.
  const auto shown = [&](char mark) { return std::count(marks.begin(), marks.end(), mark) > 0; };
  if (shown(reserved_mark)) out << "   " << reserved_mark << "  reserved\n";
  if (shown(beyond_size_mark)) out << "   " << beyond_size_mark << "  beyond SIZEINBITS\n";
  // Prints the whole initial frame, which can hold more bytes than the grid has rows: it is filled
  // to at least eight.
  out << "  initial frame in can_com_table.c: " << frame_text(ipdu.initial_frame) << "\n\n";
}

}  // namespace

void write_frame_picture(const ipdu_row& ipdu, const com_records& records, std::ostream& out) {
  const std::vector<char> marks = bit_marks(ipdu, std::uint64_t{ipdu.byte_count} * 8);
  write_heading(ipdu, records, out);
  write_grid(ipdu, marks, out);
  write_legend(ipdu, marks, out);
}

void write_frame_pictures(const com_records& records, std::ostream& out) {
  for (const ipdu_row& ipdu : records.ipdus) write_frame_picture(ipdu, records, out);
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
