// The sections come in the order DBC files keep them: nodes, messages with
// their signals, extra senders, comments, attribute definitions and their
// defaults, attribute values. The attribute definitions are always all
// written, so every file has the same schema whatever its frames use.
#include "vedrin/osek/indirectnm_com/can_com_dbc_text.h"

#include <algorithm>
#include <ostream>

#include "vedrin/host_text.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// Keeps the byte and mirrors the bit within it: frame bit 0 becomes 7, 7 becomes 0, and 10 becomes
// 8 + 7 - 2 = 13.
std::uint32_t dbc_start_bit(std::uint32_t frame_bit) {
  return frame_bit / 8 * 8 + 7 - frame_bit % 8;
}

// Works on decimal digits, so no integer type limits the size. Size 4 doubles 1 up to 16, held as
// "61", takes one off to get "51" and reverses it to "15". Size 0 skips the loop and gives "0".
std::string largest_value_text(std::uint32_t size) {
  // Doubles a decimal number `size` times, then takes one off (the last
  // digit of a power of two is never 0).
  std::string digits = "1";  // least significant digit first
  for (std::uint32_t i = 0; i < size; ++i) {
    int carry = 0;
    for (char& d : digits) {
      const int doubled = (d - '0') * 2 + carry;
      d = static_cast<char>('0' + doubled % 10);
      carry = doubled / 10;
    }
    // A doubled digit plus carry is at most 19, so the carry is 0 or 1 and one new digit is
    // enough.
    if (carry) digits += static_cast<char>('0' + carry);
  }
  digits[0] = static_cast<char>(digits[0] - 1);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string dbc_string_safe(const std::string& text) {
  std::string safe;
  for (const host_character& character : host_characters(text)) {
    const char32_t code = character.code;
    // Characters that could not be decoded are tested first, so their code is never narrowed to a
    // char below.
    if (!character.decoded || code >= 0x80) {
      safe += escaped(character);  // the escape's own backslash never stands before a quote
    } else {
      const char c = static_cast<char>(code);
      // The quote and backslash are replaced before the printable range is tested, since both lie
      // inside it. What is left outside 0x20 to 0x7e, such as a line feed or DEL, becomes '?'.
      safe += c == '"' ? '\'' : c == '\\' ? '/' : code >= 0x20 && code < 0x7f ? c : '?';
    }
  }
  return safe;
}

namespace {

const char* const vector_xxx = "Vector__XXX";  // DBC's word for "no node"

// Send types by their index in the GenMsgSendType enumeration.
const char* const send_type_names[] = {"Cyclic", "Spontaneous", "CyclicAndSpontaneous",
                                       "NoMsgSendType"};

// The numbers are positions in send_type_names. write_definitions writes the names in that order
// and write_values writes these numbers, so a change to one needs the same change to the other.
int send_type_index(send_type sending) {
  switch (sending) {
    case send_type::cyclic: return 0;
    case send_type::spontaneous: return 1;
    case send_type::cyclic_and_spontaneous: return 2;
    default: return 3;
  }
}

// An empty list gives an empty text, which is why callers put in vector_xxx themselves where DBC
// needs a node name.
std::string joined(const std::vector<std::string>& names, const char* separator) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += separator;
    text += name;
  }
  return text;
}

void write_nodes(const can_database& database, std::ostream& out) {
  out << "VERSION \"\"\n\n\nNS_ :\n\nBS_:\n\nBU_:";
  for (const std::string& node : database.nodes) out << ' ' << node;
  out << "\n\n";
}

// Signals are written as big-endian and unsigned ("@0+") with factor 1 and offset 0, so the
// physical range equals the raw one. A plain 8-bit signal at frame bit 8 gets "15|8@0+ (1,0)
// [0|255]".
void write_signal(const dbc_signal& signal, std::ostream& out) {
  out << " SG_ " << signal.name;
  if (signal.role == signal_role::multiplexer) out << " M";
  if (signal.role == signal_role::multiplexed) out << " m" << signal.multiplex_value;
  out << " : " << dbc_start_bit(signal.frame_bit) << '|' << signal.size << "@0+ (1,0) [0|"
      << largest_value_text(signal.size) << "] \"\" "
      << (signal.receivers.empty() ? std::string(vector_xxx) : joined(signal.receivers, ","))
      << '\n';
}

// A BO_ line has room for one sender, so it takes the first transmitter. A message with more gets
// a BO_TX_BU_ line that lists them all, the first included. That needs a second pass, because
// those lines follow the whole message section.
void write_messages(const can_database& database, std::ostream& out) {
  for (const dbc_message& message : database.messages) {
    out << "BO_ " << message.can_id << ' ' << message.name << ": " << message.byte_count << ' '
        << (message.transmitters.empty() ? std::string(vector_xxx) : message.transmitters.front())
        << '\n';
    for (const dbc_signal& signal : message.signals) write_signal(signal, out);
    out << '\n';
  }
  bool extra_senders = false;
  for (const dbc_message& message : database.messages) {
    if (message.transmitters.size() > 1) {
      out << "BO_TX_BU_ " << message.can_id << " : " << joined(message.transmitters, ",") << ";\n";
      extra_senders = true;
    }
  }
  if (extra_senders) out << '\n';
}

// Only the banner is made safe here. Message and signal comments are written as they stand, so
// they must already be in the form dbc_string_safe gives.
void write_comments(const can_database& database, const std::string& banner, std::ostream& out) {
  out << "CM_ \"" << dbc_string_safe(banner) << "\";\n";
  for (const dbc_message& message : database.messages) {
    if (!message.comment.empty()) {
      out << "CM_ BO_ " << message.can_id << " \"" << message.comment << "\";\n";
    }
    for (const dbc_signal& signal : message.signals) {
      if (!signal.comment.empty()) {
        out << "CM_ SG_ " << message.can_id << ' ' << signal.name << " \"" << signal.comment
            << "\";\n";
      }
    }
  }
  out << '\n';
}

// The upper end of an INT attribute: 65535, the habit of DBC files, unless
// some value is larger.
std::uint32_t int_range(const can_database& database, std::uint32_t dbc_message::*field) {
  std::uint32_t largest = 65535;
  // The member pointer lets one loop serve the three time attributes. A largest value of 500
  // leaves 65535, and one of 70000 raises the limit to 70000, so no written value exceeds its
  // declared range.
  for (const dbc_message& message : database.messages) largest = std::max(largest, message.*field);
  return largest;
}

void write_definitions(const can_database& database, std::ostream& out) {
  out << "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 " << int_range(database, &dbc_message::cycle_time)
      << ";\n";
  out << "BA_DEF_ BO_ \"GenMsgSendType\" ENUM ";
  // The bound must equal the number of entries in send_type_names; the comma goes before every
  // name but the first.
  for (int i = 0; i < 4; ++i) out << (i ? ",\"" : "\"") << send_type_names[i] << '"';
  out << ";\n";
  out << "BA_DEF_ BO_ \"GenMsgTimeoutTime\" INT 0 " << int_range(database, &dbc_message::timeout)
      << ";\n";
  out << "BA_DEF_ BO_ \"GenMsgFirstTimeoutTime\" INT 0 "
      << int_range(database, &dbc_message::first_timeout) << ";\n";
  out << "BA_DEF_ SG_ \"GenSigStartValue\" FLOAT 0 4294967295;\n\n";
  // These defaults stand for the values that write_values leaves out, so they must agree with its
  // tests: 0 for the times and "NoMsgSendType" for send_type::none.
  out << "BA_DEF_DEF_ \"GenMsgCycleTime\" 0;\n";
  out << "BA_DEF_DEF_ \"GenMsgSendType\" \"NoMsgSendType\";\n";
  out << "BA_DEF_DEF_ \"GenMsgTimeoutTime\" 0;\n";
  out << "BA_DEF_DEF_ \"GenMsgFirstTimeoutTime\" 0;\n";
  out << "BA_DEF_DEF_ \"GenSigStartValue\" 0;\n\n";
}

void write_message_attribute(const char* name, std::uint32_t can_id, std::uint32_t value,
                             std::ostream& out) {
  out << "BA_ \"" << name << "\" BO_ " << can_id << ' ' << value << ";\n";
}

// Writes only what differs from the defaults, first for all messages, then for all signals. A
// cycle time of 0 therefore leaves no line, and a reader takes the default 0.
void write_values(const can_database& database, std::ostream& out) {
  for (const dbc_message& m : database.messages) {
    if (m.cycle_time) write_message_attribute("GenMsgCycleTime", m.can_id, m.cycle_time, out);
    if (m.sending != send_type::none) {
      write_message_attribute("GenMsgSendType", m.can_id, send_type_index(m.sending), out);
    }
    if (m.timeout) write_message_attribute("GenMsgTimeoutTime", m.can_id, m.timeout, out);
    if (m.first_timeout) {
      write_message_attribute("GenMsgFirstTimeoutTime", m.can_id, m.first_timeout, out);
    }
  }
  for (const dbc_message& m : database.messages) {
    for (const dbc_signal& signal : m.signals) {
      // Start values go by a flag and not by their value, so a start value given as 0 is still
      // written, unlike a time of 0.
      if (!signal.has_start_value) continue;
      out << "BA_ \"GenSigStartValue\" SG_ " << m.can_id << ' ' << signal.name << ' '
          << signal.start_value << ";\n";
    }
  }
}

}  // namespace

// Each part writes straight to the stream, and nothing here checks its state, so detecting a
// failed write is left to the caller.
void write_can_com_dbc(const can_database& database, const std::string& banner,
                       std::ostream& out) {
  write_nodes(database, out);
  write_messages(database, out);
  write_comments(database, banner, out);
  write_definitions(database, out);
  write_values(database, out);
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
