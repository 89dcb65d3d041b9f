/*
 * Turns a finished ECU configuration into OIL text by streaming it, section after section, into
 * one string. The text opens a CPU object, writes the nodes, the driver with its network
 * management, and then each IPDU with its messages, and closes the CPU at the end, so the order of
 * the calls is the nesting of the output. The writers share no state but the stream. Object names
 * go out unchanged and must already be valid OIL names; free text goes through comment_safe first.
 */
#include "nira_import/oil_text.h"

#include <sstream>

#include "vedrin/number_text.h"

namespace nira_import {

namespace {

// Text from the database (UTF-8) as it may stand in an OIL comment:
// printable ASCII, one '?' for each other character, no "*/" that would
// end it.
std::string comment_safe(const std::string& text) {
  std::string safe;
  for (char c : text) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative and miss the
    // range tests below.
    const unsigned byte = static_cast<unsigned char>(c);
    if (c == '\n' || c == '\t') {
      safe += ' ';
    } else if (c == '/' && !safe.empty() && safe.back() == '*') {
      safe += ' ';
      safe += '/';
    } else if (byte >= 0x80 && byte < 0xC0) {
      continue;  // the rest of a character already written as '?'
    } else {
      safe += byte >= 0x20 && byte < 0x7F ? c : '?';
    }
  }
  return safe;
}

void write_remarks(const std::vector<std::string>& remarks, std::ostream& out) {
  if (remarks.empty()) return;
  out << "\t/* " << comment_safe(remarks[0]);
  // The space after the star keeps a remark that begins with "/" from closing the comment, since
  // comment_safe sees each remark alone.
  for (std::size_t i = 1; i < remarks.size(); ++i) out << "\n\t * " << comment_safe(remarks[i]);
  out << " */\n";
}

std::string hex(std::uint32_t value) {
  std::string text = "0x";
  vedrin::append_hex_digits(text, value, 1, vedrin::letter_case::upper);
  return text;
}

// NODEID is the position in config.nodes, so reordering that list renumbers the nodes; own_index,
// written as MYNODEID, has to count the same way.
void write_nodes(const ecu_configuration& config, std::ostream& out) {
  for (std::size_t i = 0; i < config.nodes.size(); ++i) {
    const ecu_node& n = config.nodes[i];
    out << "\tCANNODE " << n.name << " {\n\t\tNODEID = " << i << ";\n";
    if (n.own) {
      out << "\t\tOWNNODE = TRUE { OWNCANID = " << hex(n.can_id) << "; };\n";
    } else {
      out << "\t\tOWNNODE = FALSE { MAINUSECANID = " << hex(n.can_id) << "; };\n";
    }
    out << "\t};\n\n";
  }
}

void write_driver(const ecu_configuration& config, std::ostream& out) {
  out << "\tCANDRV driver {\n\t\tBAUDRATE = " << config.baud_rate << ";\n";
  for (std::uint32_t id : config.received_can_ids) out << "\t\tRCVCANID = " << hex(id) << ";\n";
  out << "\t};\n\n";
  out << "\tCANNM nm {\n\t\tMYNODEID = " << config.own_index << ";\n\t};\n\n";
  out << "\tCANCOM com { };\n\n";
}

const char* mode_word(transmission mode) {
  switch (mode) {
    case transmission::periodic: return "PERIODIC";
    case transmission::mixed: return "MIXED";
    default: return "DIRECT";
  }
}

// A zero timeout, first timeout or offset means "not set" and its attribute is left out, while a
// period is written even when zero. A sent IPDU in mixed mode with period 100 and offset 0 gives
// "TRANSMISSIONMODE = MIXED { TIMEPERIOD = 100; };".
void write_property(const ecu_ipdu& ipdu, std::ostream& out) {
  if (ipdu.received) {
    out << "\t\tIPDUPROPERTY = RECEIVED {";
    if (ipdu.timeout) out << " TIMEOUT = " << ipdu.timeout << ";";
    if (ipdu.first_timeout) out << " FIRSTTIMEOUT = " << ipdu.first_timeout << ";";
    out << " };\n";
    return;
  }
  out << "\t\tIPDUPROPERTY = SENT {\n";
  if (ipdu.timeout) out << "\t\t\tTIMEOUT = " << ipdu.timeout << ";\n";
  out << "\t\t\tTRANSMISSIONMODE = " << mode_word(ipdu.mode) << " {";
  if (ipdu.mode != transmission::direct) {
    out << " TIMEPERIOD = " << ipdu.period << ";";
    if (ipdu.offset) out << " TIMEOFFSET = " << ipdu.offset << ";";
  }
  out << " };\n\t\t};\n";
}

void write_ipdu(const ecu_ipdu& ipdu, std::ostream& out) {
  write_remarks(ipdu.remarks, out);
  out << "\tIPDU " << ipdu.name << " {\n\t\tSIZEINBITS = " << ipdu.size_in_bits << ";\n";
  write_property(ipdu, out);
  out << "\t\tCANID = " << hex(ipdu.can_id) << ";\n\t\tMESSAGEFORMAT = ";
  if (ipdu.data_format) {
    out << "DATA { DATAID = " << ipdu.data_id << "; };\n";
  } else {
    out << "CANID;\n";
  }
  out << "\t};\n";
  // The messages have no direction of their own; they take that of their IPDU.
  const char* direction = ipdu.received ? "RECEIVE" : "SEND";
  for (const ecu_message& m : ipdu.messages) {
    write_remarks(m.remarks, out);
    out << "\tNETWORKMESSAGE " << m.networkmessage << " { IPDU = " << ipdu.name
        << "; BITPOSITION = " << m.bit_position << "; };\n";
    out << "\tMESSAGE " << m.name << " {\n\t\tMESSAGEPROPERTY = " << direction
        << "; MESSAGESIZE = " << m.size << "; INITIALVALUE = " << m.initial_value << ";\n"
        << "\t\tNETWORKMESSAGE = " << m.networkmessage << ";\n\t};\n";
  }
  out << '\n';
}

}  // namespace

std::string oil_text(const ecu_configuration& config) {
  std::ostringstream out;
  out << "/*\n * The CAN middleware of node " << comment_safe(config.node_name) << ", made by nira-import from\n * "
      << comment_safe(config.database_file)
      << ".\n *\n *   nira -I <definitions> -indirectnm_canmw <this file>\n */\n"
      << "#include \"implementation.oil\"\n\nCPU ecu {\n\tCANCOMMON common {\n\t\tMAINCYCLE = " << config.main_cycle << ";\n\t};\n\n";
  write_nodes(config, out);
  write_driver(config, out);
  for (const ecu_ipdu& ipdu : config.ipdus) write_ipdu(ipdu, out);
  // Closes the CPU object opened in the header text above.
  out << "};\n";
  return out.str();
}

}  // namespace nira_import
