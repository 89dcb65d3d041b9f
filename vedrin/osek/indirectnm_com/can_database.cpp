// A message describes what a test tool sees on one CAN-ID. With several
// IPDUs on it, the identifier is on the bus at least as often as its
// fastest periodic IPDU and is sent both ways when some IPDU is periodic
// and some sent on change; the message attributes say so, and each IPDU
// keeps its data ID in the comments.
#include "vedrin/osek/indirectnm_com/can_database.h"

#include <algorithm>
#include <map>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_com/com_network.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The header's extern declaration gives this constant pointer external linkage. check_dbc_names
// compares MESSAGE names with it, so the name is reserved inside data-ID frames.
const char* const data_id_signal_name = "DATAID";

namespace {

std::vector<std::string> receivers_of(const ipdu_row& ipdu, const com_records& records) {
  if (!ipdu.received) return other_nodes(records);
  if (records.own_node.empty()) return {};
  return {records.own_node};
}

std::string sender_of(const ipdu_row& ipdu, const com_records& records) {
  if (!ipdu.received) return records.own_node;
  auto found = records.monitored.find(ipdu.can_id);
  return found == records.monitored.end() ? std::string() : found->second;
}

void add_unique(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
  }
}

// The shortest of the non-zero values seen so far.
void keep_shortest(std::uint32_t& shortest, std::uint32_t value) {
  // Zero stands for "none" on both sides: it never replaces a value, and the first non-zero value
  // replaces it. The sequence 0, 100, 50, 0 ends at 50.
  if (value != 0 && (shortest == 0 || value < shortest)) shortest = value;
}

// Adds one IPDU's mode to what the CAN-ID already shows; a property once set is kept. A periodic
// IPDU followed by one sent on change turns cyclic into cyclic_and_spontaneous, and the reverse
// order gives the same result.
void add_sending(send_type& sending, std::uint32_t mode) {
  const bool cyclic = is_periodic_mode(mode) || sending == send_type::cyclic ||
                      sending == send_type::cyclic_and_spontaneous;
  const bool spontaneous = is_event_mode(mode) || sending == send_type::spontaneous ||
                           sending == send_type::cyclic_and_spontaneous;
  sending = cyclic && spontaneous ? send_type::cyclic_and_spontaneous
            : cyclic              ? send_type::cyclic
            : spontaneous         ? send_type::spontaneous
                                  : send_type::none;
}

void add_timing(dbc_message& message, const ipdu_row& ipdu) {
  keep_shortest(message.timeout, ipdu.timeout);
  if (ipdu.received) {
    keep_shortest(message.first_timeout, ipdu.first_timeout);
    return;
  }
  if (is_periodic_mode(ipdu.transmission_mode)) keep_shortest(message.cycle_time, ipdu.time_period);
  add_sending(message.sending, ipdu.transmission_mode);
}

std::string data_id_note(const ipdu_row& ipdu) {
  return "data ID " + integer_text(ipdu.data_id) + ": IPDU " + ipdu.name;
}

void add_frame(dbc_message& message, const ipdu_row& ipdu, const com_records& records) {
  message.byte_count = std::max(message.byte_count, ipdu.byte_count);
  add_unique(message.transmitters, sender_of(ipdu, records));
  add_timing(message, ipdu);
  const std::vector<std::string> receivers = receivers_of(ipdu, records);
  if (ipdu.data_id_format) {
    if (!message.comment.empty()) message.comment += "; ";
    message.comment += data_id_note(ipdu);
    dbc_signal& multiplexer = message.signals.front();  // one format per CAN-ID (check_ipdus)
    for (const std::string& r : receivers) add_unique(multiplexer.receivers, r);
  }
  for (const layout_entry& entry : ipdu.layout) {
    dbc_signal signal;
    signal.name = entry.message_name;
    signal.frame_bit = entry.bit_position;
    signal.size = entry.message_size;
    signal.receivers = receivers;
    signal.has_start_value = true;
    signal.start_value = carried_initial_value(entry);
    if (ipdu.data_id_format) {
      signal.role = signal_role::multiplexed;
      signal.multiplex_value = ipdu.data_id;
      signal.comment = "IPDU " + ipdu.name;
    }
    message.signals.push_back(signal);
  }
}

// The multiplexer is received by every receiver of its IPDUs; listed in the
// order the nodes are declared.
void in_node_order(std::vector<std::string>& names, const std::vector<std::string>& nodes) {
  // Walks the declared nodes and keeps those found in `names`, so a name that is not a declared
  // node would drop out.
  std::vector<std::string> ordered;
  for (const std::string& node : nodes) {
    if (std::find(names.begin(), names.end(), node) != names.end()) ordered.push_back(node);
  }
  names.swap(ordered);
}

dbc_message new_message(const ipdu_row& ipdu) {
  dbc_message message;
  message.can_id = ipdu.can_id;
  message.name = ipdu.name;
  if (ipdu.data_id_format) {
    dbc_signal multiplexer;
    multiplexer.name = data_id_signal_name;
    multiplexer.size = 8;
    multiplexer.role = signal_role::multiplexer;
    message.signals.push_back(multiplexer);
  }
  return message;
}

}  // namespace

can_database make_can_database(const com_records& records) {
  can_database database;
  for (const node_row& node : records.nodes) database.nodes.push_back(node.name);
  std::map<std::uint32_t, std::size_t> index_of_can_id;
  for (const ipdu_row& ipdu : records.ipdus) {
    auto placed = index_of_can_id.emplace(ipdu.can_id, database.messages.size());
    if (placed.second) database.messages.push_back(new_message(ipdu));
    add_frame(database.messages[placed.first->second], ipdu, records);
  }
  for (dbc_message& message : database.messages) {
    if (!message.signals.empty() && message.signals.front().role == signal_role::multiplexer) {
      in_node_order(message.signals.front().receivers, database.nodes);
    }
  }
  return database;
}

bool is_dbc_name(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  // The ranges are spelled out so that the locale has no say; bytes of Japanese text fail the
  // test. Digits are accepted only after the first character: `A1' passes, `1A' does not.
  const auto letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  };
  if (!letter(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

namespace {

void check_name(const run_diagnostics& diagnostics, const std::string& name, const char* type) {
  if (!is_dbc_name(name)) {
    reporter(diagnostics)
        .error(message("name `%1%' of %2% object cannot be written to a DBC file: DBC "
                       "names are C identifiers of at most 32 characters") %
               name % type);
  }
}

}  // namespace

void check_dbc_names(const run_diagnostics& diagnostics, const com_objects& objects) {
  for (const indirectnm_common::oil_cannode* node : objects.nodes) {
    check_name(diagnostics, node->name(), indirectnm_common::oil_cannode::keyword);
  }
  for (const oil_ipdu* ipdu : objects.ipdus) {
    check_name(diagnostics, ipdu->name(), oil_ipdu::keyword);
    for (const layout_entry& entry : ipdu->layout()) {
      check_name(diagnostics, entry.message_name, oil_message::keyword);
      if (ipdu->data_id_format() && entry.message_name == data_id_signal_name) {
        reporter(diagnostics)
            .error(
                message(
                    "MESSAGE `%1%' of IPDU `%2%' has the name of the DBC signal that carries the "
                    "data ID") %
                entry.message_name % ipdu->name());
      }
    }
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
