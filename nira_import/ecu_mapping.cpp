// Frames are taken in database order, and so are the signals of each
// frame; what is left out leaves the rest of its frame as it was. Names
// are given once everything is decided, nodes first, so that a left-out
// object takes no name away from one that stays.
#include "nira_import/ecu_mapping.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "nira_import/oil_names.h"
#include "nira_import/signal_layout.h"
#include "vedrin/dbc/dbc_text_encoding.h"
#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/reporter.h"

namespace nira_import {

namespace dbc = vedrin::dbc;

namespace {

// The part of the run the steps share.
struct mapping {
  const dbc::database& db;
  const std::string& node;
  const dbc::warning_switches& switches;
  const vedrin::run_diagnostics& diagnostics;
  mapping_count& count;
  ecu_configuration config;
  std::size_t message_total = 0;
  // The first frame of each identifier in the database: comments and
  // attributes given by identifier go to it, so a later frame of the same
  // identifier cannot be told what belongs to it.
  std::map<std::uint32_t, const dbc::frame*> first_of_can_id;
  std::set<std::pair<int, std::string>> warned_values;  // line and attribute
};

vedrin::source_position at(const mapping& m, int line) { return vedrin::source_position(m.db.file, line); }

void leave_out_frame(mapping& m, const dbc::frame& f, const vedrin::message_format& reason) {
  dbc::dbc_warning(m.diagnostics, m.switches, dbc::unmapped_warning, at(m, f.line),
                   vedrin::message("frame `%1%' is left out: %2%") % f.name % reason);
  ++m.count.frames_left_out;
  m.count.signals_left_out += f.signals.size();
}

// An IPDU needs a signal: a frame none of whose signals is carried (each
// warned about already) is left out too.
void left_out_empty(mapping& m, const dbc::frame& f) {
  dbc::dbc_warning(
      m.diagnostics, m.switches, dbc::unmapped_warning, at(m, f.line),
      vedrin::message("frame `%1%' is left out: none of its signals can be carried") % f.name);
  ++m.count.frames_left_out;
}

void leave_out_signal(mapping& m, const dbc::frame& f, const dbc::signal& s,
                      const vedrin::message_format& reason) {
  dbc::dbc_warning(
      m.diagnostics, m.switches, dbc::unmapped_warning, at(m, s.line),
      vedrin::message("signal `%1%' of frame `%2%' is left out: %3%") % s.name % f.name % reason);
  ++m.count.signals_left_out;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool received_by(const dbc::frame& f, const std::string& node) {
  return std::any_of(f.signals.begin(), f.signals.end(),
                     [&](const dbc::signal& s) { return has(s.receivers, node); });
}

// A whole number from an attribute (some tools write "100.0"); false when
// it is missing, or when it is not whole or above `largest`, which is
// warned about once at the line that gives the value (its BA_, or the
// BA_DEF_DEF_ of a default).
bool whole_attribute(mapping& m, const dbc::attribute_values& values, const char* name,
                     std::uint32_t largest, std::uint32_t& value) {
  std::string text;
  int line = 0;
  if (!dbc::attribute_text(m.db, values, name, text, &line)) return false;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !(number >= 0 && number <= largest) ||
      number != std::floor(number)) {
    if (!m.warned_values.emplace(line, name).second) return false;  // a default, or a frame's data IDs
    dbc::dbc_warning(
        m.diagnostics, m.switches, dbc::unmapped_warning, at(m, line),
        vedrin::message("%1% %2% is not carried: it is not a whole number from 0 to %3%") % name %
            dbc::text_for_diagnostic(text) % largest);
    return false;
  }
  value = static_cast<std::uint32_t>(number);
  return true;
}

std::string joined(const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text;
  for (const auto& v : values) {
    if (!text.empty()) text += ", ";
    text += v.first + " \"" + v.second + "\"";
  }
  return text;
}

// Whether the range says nothing beyond the raw value itself: none given
// ([0|0]), or every value of an unsigned field unscaled.
bool is_whole_raw_range(const dbc::signal& s) {
  if (s.minimum == "0" && s.maximum == "0") return true;
  if (s.is_signed || s.factor != "1" || s.offset != "0" || s.minimum != "0") return false;
  return std::strtod(s.maximum.c_str(), nullptr) == std::ldexp(1.0, static_cast<int>(s.size)) - 1;
}

// What OIL has no place for, kept beside the MESSAGE for the author of the
// application: how to read the raw value, and what the database says.
std::vector<std::string> signal_remarks(const dbc::database& db, const dbc::signal& s) {
  std::vector<std::string> remarks;
  std::string reading = s.is_signed ? "signed" : "unsigned";
  if (s.kind == dbc::value_kind::float32) reading = "IEEE 754 single";
  if (s.kind == dbc::value_kind::float64) reading = "IEEE 754 double";
  if (s.little_endian) reading += ", little-endian in the database";
  if (s.factor != "1" || s.offset != "0") {
    // A negative offset is subtracted: "raw * 0.5 - 40", not "+ -40".
    const bool negative = !s.offset.empty() && s.offset[0] == '-';
    reading += "; physical = raw * " + s.factor + (negative ? " - " + s.offset.substr(1) : " + " + s.offset);
  }
  if (!is_whole_raw_range(s)) reading += "; range [" + s.minimum + ", " + s.maximum + "]";
  if (!s.unit.empty()) reading += "; unit \"" + s.unit + "\"";
  remarks.push_back(s.name + ": " + reading);
  if (!s.values.empty()) remarks.push_back("values: " + joined(s.values));
  std::string table;
  if (dbc::attribute_text(db, s.attributes, "GenSigValueTable", table) && db.value_tables.count(table)) {
    remarks.push_back("value table " + table + ": " + joined(db.value_tables.at(table)));
  }
  if (!s.comment.empty()) remarks.push_back(s.comment);
  return remarks;
}

// GenSigStartValue is the raw value the frame carries before the
// application writes one; a negative one is the two's complement of its
// size. False (with `why`) when it is not a whole number that fits.
bool start_value(const mapping& m, const dbc::signal& s, std::uint32_t& value, const char*& why) {
  value = 0;
  std::string text;
  if (!dbc::attribute_text(m.db, s.attributes, "GenSigStartValue", text)) return true;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  why = "it is not a whole number";
  if (end == text.c_str() || *end != '\0' || std::isnan(number) || number != std::floor(number)) {
    return false;
  }
  // Compared as doubles, where the bounds are exact, before any cast: a
  // number outside the signal's range may be outside every integer type.
  why = "it does not fit the signal";
  const int size = static_cast<int>(s.size);  // 1 to 64: the signal is placed
  if (number < 0 ? number < -std::ldexp(1.0, size - 1) : number >= std::ldexp(1.0, size)) return false;
  const std::uint64_t mask = size >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << size) - 1;
  const std::uint64_t raw = number < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(number)) & mask
                                       : static_cast<std::uint64_t>(number);
  why = "INITIALVALUE holds 32 bits";
  if (raw > 0xFFFFFFFFu) return false;
  value = static_cast<std::uint32_t>(raw);
  return true;
}

// One signal into `ipdu`, or a warning why not; `taken` holds the frame
// bits already used.
void add_signal(mapping& m, const dbc::frame& f, const dbc::signal& s, ecu_ipdu& ipdu,
                std::uint64_t& taken) {
  const placement p = place(s, ipdu.size_in_bits);
  if (!p.placed) return leave_out_signal(m, f, s, vedrin::message(p.reason));
  const std::uint64_t bits = bits_mask(p.bit, s.size);
  if (bits & taken) {
    return leave_out_signal(m, f, s, vedrin::message(ipdu.data_format && p.bit < 8
                                                         ? "it lies on the bits of the multiplexer"
                                                         : "it lies on the bits of another signal"));
  }
  if (m.message_total >= object_limit) {
    return leave_out_signal(m, f, s, vedrin::message("the middleware numbers at most %1% MESSAGE objects") %
                                         object_limit);
  }
  ecu_message message;
  message.name = s.name;
  message.line = s.line;
  message.bit_position = p.bit;
  message.size = s.size;
  message.remarks = signal_remarks(m.db, s);
  const char* why = nullptr;
  if (!start_value(m, s, message.initial_value, why)) {
    std::string text;
    dbc::attribute_text(m.db, s.attributes, "GenSigStartValue", text);
    dbc::dbc_warning(m.diagnostics, m.switches, dbc::unmapped_warning, at(m, s.line),
                     vedrin::message("start value %1% of signal `%2%' is not carried: %3%; "
                                     "INITIALVALUE stays 0") %
                         dbc::text_for_diagnostic(text) % s.name %
                         vedrin::lookup(m.diagnostics, why));
    message.remarks.push_back("start value in the database: " + text);
  }
  taken |= bits;
  ++m.message_total;
  ++m.count.signals_mapped;
  ipdu.messages.push_back(std::move(message));
}

void set_timing(mapping& m, const dbc::frame& f, ecu_ipdu& ipdu) {
  whole_attribute(m, f.attributes, "GenMsgTimeoutTime", 65535, ipdu.timeout);
  if (ipdu.received) {
    whole_attribute(m, f.attributes, "GenMsgFirstTimeoutTime", 65535, ipdu.first_timeout);
    return;
  }
  std::string send_type;
  dbc::attribute_text(m.db, f.attributes, "GenMsgSendType", send_type);
  std::uint32_t period = 0;
  const bool has_period = whole_attribute(m, f.attributes, "GenMsgCycleTime", 65535, period) && period > 0;
  // Vector's send types: the cyclic ones begin with "Cyclic", the ones on
  // a change of the data are "Spontaneous", "OnChange", "OnWrite" and
  // their variants.
  const bool unnamed = send_type.empty() || send_type == "NoMsgSendType" || send_type == "NotUsed";
  const bool cyclic = send_type.compare(0, 6, "Cyclic") == 0 || (unnamed && has_period);
  const bool on_change = send_type.find("Spontan") != std::string::npos ||
                         send_type.compare(0, 2, "On") == 0;
  if (cyclic && !has_period) {
    dbc::dbc_warning(m.diagnostics, m.switches, dbc::unmapped_warning, at(m, f.line),
                     vedrin::message("frame `%1%' is sent cyclically but has no cycle time of 1 to "
                                     "65535 ms (GenMsgCycleTime); it is sent on change instead") %
                         f.name);
  }
  if (cyclic && has_period) {
    ipdu.mode = on_change ? transmission::mixed : transmission::periodic;
    ipdu.period = period;
    whole_attribute(m, f.attributes, "GenMsgStartDelayTime", 65535, ipdu.offset);
  }
}

ecu_ipdu new_ipdu(const dbc::frame& f, bool received) {
  ecu_ipdu ipdu;
  ipdu.name = f.name;
  ipdu.line = f.line;
  ipdu.can_id = f.id;
  ipdu.size_in_bits = f.length * 8;
  ipdu.received = received;
  ipdu.senders = f.transmitters;
  if (!f.comment.empty()) ipdu.remarks.push_back(f.comment);
  return ipdu;
}

// The name nira's own -dbc output gives the IPDU of a data ID ("data ID
// 2: IPDU NAME" in the frame comment), so that its configurations come
// back with their names; otherwise the frame's name and the data ID.
std::string data_id_ipdu_name(const dbc::frame& f, std::uint32_t data_id, bool first) {
  const std::string key = "data ID " + vedrin::integer_text(data_id) + ": IPDU ";
  const std::size_t found = f.comment.find(key);
  const bool starts_a_part =
      found == 0 || (found != std::string::npos && found >= 2 && f.comment.compare(found - 2, 2, "; ") == 0);
  if (starts_a_part) {
    const std::size_t begin = found + key.size();
    const std::size_t end = f.comment.find(';', begin);
    return f.comment.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  }
  return first ? f.name : f.name + "_" + vedrin::integer_text(data_id);
}

bool enough_ipdus(mapping& m, const dbc::frame& f, std::size_t wanted) {
  if (m.config.ipdus.size() + wanted <= object_limit) return true;
  leave_out_frame(m, f, vedrin::message("the middleware numbers at most %1% IPDU objects") % object_limit);
  return false;
}

// The direction of one data ID's IPDU: received when the node receives
// one of its signals, sent when the node sends the frame; a data ID that
// is neither is another node's business and not taken.
enum class data_id_direction { sent, received, none };

data_id_direction direction_of(const dbc::frame& f, std::uint32_t data_id, const std::string& node) {
  for (const dbc::signal& s : f.signals) {
    if (s.role == dbc::multiplex_role::multiplexed && s.multiplex_value == data_id &&
        has(s.receivers, node)) {
      return data_id_direction::received;
    }
  }
  return has(f.transmitters, node) ? data_id_direction::sent : data_id_direction::none;
}

void add_multiplexed_frame(mapping& m, const dbc::frame& f, const dbc::signal& multiplexer) {
  std::vector<std::uint32_t> data_ids;
  std::vector<data_id_direction> directions;
  for (const dbc::signal& s : f.signals) {
    if (s.role == dbc::multiplex_role::multiplexed && s.multiplex_value <= 255 &&
        std::find(data_ids.begin(), data_ids.end(), s.multiplex_value) == data_ids.end()) {
      const data_id_direction direction = direction_of(f, s.multiplex_value, m.node);
      if (direction == data_id_direction::none) continue;
      data_ids.push_back(s.multiplex_value);
      directions.push_back(direction);
    }
  }
  if (data_ids.empty()) {
    const bool any = std::any_of(f.signals.begin(), f.signals.end(), [](const dbc::signal& s) {
      return s.role == dbc::multiplex_role::multiplexed;
    });
    return leave_out_frame(m, f, any ? vedrin::message("the node receives none of its multiplexed signals")
                                     : vedrin::message("no signal is multiplexed"));
  }
  if (!enough_ipdus(m, f, data_ids.size())) return;
  ++m.count.signals_mapped;  // the multiplexer: each IPDU's data ID
  std::vector<ecu_ipdu> ipdus;
  std::vector<std::uint64_t> taken(data_ids.size(), bits_mask(0, 8));
  for (std::size_t i = 0; i < data_ids.size(); ++i) {
    ecu_ipdu ipdu = new_ipdu(f, directions[i] == data_id_direction::received);
    ipdu.name = data_id_ipdu_name(f, data_ids[i], i == 0);
    ipdu.data_format = true;
    ipdu.data_id = data_ids[i];
    if (i > 0) ipdu.remarks.clear();  // the frame's comment stands above its first IPDU
    ipdu.remarks.push_back("data ID " + vedrin::integer_text(data_ids[i]) + " of frame " + f.name +
                           " (multiplexer " + multiplexer.name + ")");
    set_timing(m, f, ipdu);
    ipdus.push_back(std::move(ipdu));
  }
  for (const dbc::signal& s : f.signals) {
    if (&s == &multiplexer) continue;
    if (s.role != dbc::multiplex_role::multiplexed) {
      leave_out_signal(m, f, s, vedrin::message("its frame is multiplexed and it is not"));
      continue;
    }
    if (s.multiplex_value > 255) {
      leave_out_signal(m, f, s, vedrin::message("its multiplexer value is above 255"));
      continue;
    }
    const std::size_t i = static_cast<std::size_t>(
        std::find(data_ids.begin(), data_ids.end(), s.multiplex_value) - data_ids.begin());
    if (i < data_ids.size()) add_signal(m, f, s, ipdus[i], taken[i]);
  }
  const bool any = std::any_of(ipdus.begin(), ipdus.end(),
                               [](const ecu_ipdu& ipdu) { return !ipdu.messages.empty(); });
  if (!any) return left_out_empty(m, f);
  ++m.count.frames_mapped;
  for (ecu_ipdu& ipdu : ipdus) {
    if (ipdu.messages.empty()) {
      dbc::dbc_warning(
          m.diagnostics, m.switches, dbc::unmapped_warning, at(m, f.line),
          vedrin::message("data ID %1% of frame `%2%' is left out: none of its signals "
                          "can be carried") %
              ipdu.data_id % f.name);
      continue;
    }
    m.config.ipdus.push_back(std::move(ipdu));
  }
}

// The multiplexer of a frame when it is the only one and fills the first
// byte, which is where the middleware keeps a data ID; null for a frame
// without multiplexing. `why` says what is wrong otherwise.
const dbc::signal* data_id_multiplexer(const dbc::frame& f, const char*& why, bool& multiplexed) {
  const dbc::signal* found = nullptr;
  multiplexed = false;
  why = nullptr;
  for (const dbc::signal& s : f.signals) {
    if (s.role == dbc::multiplex_role::plain) continue;
    multiplexed = true;
    if (s.role == dbc::multiplex_role::multiplexed_multiplexer) {
      why = "it has a multiplexer below another one";
      return nullptr;
    }
    if (s.role == dbc::multiplex_role::multiplexer) {
      if (found) {
        why = "it has two multiplexers";
        return nullptr;
      }
      found = &s;
    }
  }
  if (!multiplexed) return nullptr;
  if (!found) {
    why = "its signals are multiplexed by no multiplexer";
    return nullptr;
  }
  const bool first_byte = found->size == 8 && (found->little_endian ? found->start_bit == 0
                                                                     : found->start_bit == 7);
  if (!first_byte || f.length < 2) {
    why = "its multiplexer is not the 8 bits of the first byte, where the middleware carries a "
          "data ID";
    return nullptr;
  }
  return found;
}

bool is_can_fd(const mapping& m, const dbc::frame& f) {
  std::string format;
  return dbc::attribute_text(m.db, f.attributes, "VFrameFormat", format) &&
         format.find("FD") != std::string::npos;
}

// Why the middleware cannot carry the frame at all, or null.
const char* frame_fault(const mapping& m, const dbc::frame& f) {
  if (f.id & dbc::extended_id_flag) return "it has an extended 29-bit identifier";
  if (is_can_fd(m, f)) return "it is a CAN FD frame";
  if (f.length > 8) return "it is longer than 8 bytes";
  if (f.length == 0) return "it has no data bytes";
  if (f.id == 0 || f.id > 0x7FF) return "its identifier is outside 0x001 to 0x7FF";
  return nullptr;
}

void add_frame(mapping& m, const dbc::frame& f, bool received) {
  if (const char* fault = frame_fault(m, f)) return leave_out_frame(m, f, vedrin::message(fault));
  const dbc::frame& first = *m.first_of_can_id.at(f.id);
  if (&first != &f) {
    return leave_out_frame(m, f, vedrin::message("its identifier %1% is that of the frame at line %2%") %
                                     f.id % first.line);
  }
  const char* why = nullptr;
  bool multiplexed = false;
  const dbc::signal* multiplexer = data_id_multiplexer(f, why, multiplexed);
  if (why) return leave_out_frame(m, f, vedrin::message(why));
  if (multiplexed) return add_multiplexed_frame(m, f, *multiplexer);
  if (!enough_ipdus(m, f, 1)) return;
  ecu_ipdu ipdu = new_ipdu(f, received);
  set_timing(m, f, ipdu);
  std::uint64_t taken = 0;
  for (const dbc::signal& s : f.signals) add_signal(m, f, s, ipdu, taken);
  if (ipdu.messages.empty()) return left_out_empty(m, f);
  ++m.count.frames_mapped;
  m.config.ipdus.push_back(std::move(ipdu));
}

// The own node and every node heard in a received IPDU, on the CAN-ID of
// the first such IPDU no other node has taken; a node never heard cannot
// be supervised and is left out.
void choose_nodes(mapping& m) {
  std::vector<std::uint32_t> heard;
  for (const dbc::node& n : m.db.nodes) {
    ecu_node node;
    node.name = n.name;
    node.line = n.line;
    node.own = n.name == m.node;
    bool found = false;
    for (const ecu_ipdu& ipdu : m.config.ipdus) {
      const bool usable = node.own ? !ipdu.received
                                   : ipdu.received && has(ipdu.senders, n.name) &&
                                         std::find(heard.begin(), heard.end(), ipdu.can_id) == heard.end();
      if (usable) {
        node.can_id = ipdu.can_id;
        found = true;
        break;
      }
    }
    if (!node.own && !found) {
      dbc::dbc_warning(m.diagnostics, m.switches, dbc::unmapped_warning, at(m, n.line),
                       vedrin::message("node `%1%' is left out: %2% receives no frame it sends") %
                           n.name % m.node);
      continue;
    }
    if (m.config.nodes.size() >= object_limit) {
      dbc::dbc_warning(m.diagnostics, m.switches, dbc::unmapped_warning, at(m, n.line),
                       vedrin::message("node `%1%' is left out: the middleware numbers at most %2% "
                                       "CANNODE objects") %
                           n.name % object_limit);
      continue;
    }
    if (!node.own) heard.push_back(node.can_id);
    if (node.own) m.config.own_index = m.config.nodes.size();
    m.config.nodes.push_back(node);
  }
}

void give_names(mapping& m) {
  oil_names names;
  for (const char* fixed : {"ecu", "common", "driver", "nm", "com"}) names.claim_made_up(fixed, name_use::plain);
  for (ecu_node& n : m.config.nodes) {
    n.name =
        names.claim(n.name, "CANNODE", name_use::plain, at(m, n.line), m.diagnostics, m.switches);
  }
  for (ecu_ipdu& ipdu : m.config.ipdus) {
    ipdu.name =
        names.claim(ipdu.name, "IPDU", name_use::ipdu, at(m, ipdu.line), m.diagnostics, m.switches);
  }
  for (ecu_ipdu& ipdu : m.config.ipdus) {
    for (ecu_message& message : ipdu.messages) {
      message.name = names.claim(message.name, "MESSAGE", name_use::message, at(m, message.line),
                                 m.diagnostics, m.switches, ipdu.name);
    }
  }
  for (ecu_ipdu& ipdu : m.config.ipdus) {
    for (ecu_message& message : ipdu.messages) {
      message.networkmessage = names.claim_made_up("NM_" + message.name, name_use::plain);
    }
  }
}

// The middleware's cycle must divide every period, offset and time-out; the
// default of 10 ms is kept when it does.
std::uint32_t main_cycle(const ecu_configuration& config) {
  std::uint32_t cycle = 10;
  for (const ecu_ipdu& ipdu : config.ipdus) {
    for (std::uint32_t t : {ipdu.period, ipdu.offset, ipdu.timeout, ipdu.first_timeout}) {
      if (t) cycle = std::gcd(cycle, t);
    }
  }
  return cycle;
}

// The bus speed the database names (the "Baudrate" network attribute in
// bit/s), when the driver supports it.
std::uint32_t baud_rate(mapping& m) {
  std::uint32_t rate = 0;
  if (!whole_attribute(m, m.db.network_attributes, "Baudrate", 0xFFFFFFFFu, rate)) return 500;
  const std::uint32_t kbit = rate / 1000;
  if (rate % 1000 == 0 && (kbit == 125 || kbit == 250 || kbit == 500 || kbit == 1000)) return kbit;
  std::string text;
  int line = 0;
  dbc::attribute_text(m.db, m.db.network_attributes, "Baudrate", text, &line);
  dbc::dbc_warning(
      m.diagnostics, m.switches, dbc::unmapped_warning, at(m, line),
      vedrin::message("Baudrate %1% is not a bus speed of the CAN driver (125, 250, 500 "
                      "or 1000 kbit/s); BAUDRATE stays 500") %
          dbc::text_for_diagnostic(text));
  return 500;
}

}  // namespace

ecu_configuration map_ecu(const vedrin::run_diagnostics& diagnostics, const dbc::database& db,
                          const std::string& node, const dbc::warning_switches& switches,
                          mapping_count& count) {
  mapping m{db, node, switches, diagnostics, count, {}, 0, {}, {}};
  m.config.database_file = db.file;
  m.config.node_name = node;
  for (const dbc::frame& f : db.frames) m.first_of_can_id.emplace(f.id, &f);
  for (const dbc::frame& f : db.frames) {
    if (has(f.transmitters, node)) {
      add_frame(m, f, false);
    } else if (received_by(f, node)) {
      add_frame(m, f, true);
    }
  }
  choose_nodes(m);
  give_names(m);
  for (const ecu_ipdu& ipdu : m.config.ipdus) {
    if (ipdu.received && std::find(m.config.received_can_ids.begin(), m.config.received_can_ids.end(),
                                   ipdu.can_id) == m.config.received_can_ids.end()) {
      m.config.received_can_ids.push_back(ipdu.can_id);
    }
  }
  m.config.main_cycle = main_cycle(m.config);
  m.config.baud_rate = baud_rate(m);
  return std::move(m.config);
}

}  // namespace nira_import
