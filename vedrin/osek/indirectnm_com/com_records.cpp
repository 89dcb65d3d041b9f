// The records are read from the objects' own values and the layouts the
// checks have already built and passed, so making them reports nothing.
#include "vedrin/osek/indirectnm_com/com_records.h"

#include <set>
#include <utility>

#include "vedrin/osek/indirectnm_com/com_checks.h"
#include "vedrin/osek/indirectnm_com/com_network.h"
#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/initial_frame.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// With several own nodes the last one wins (the checks allow only one).
com_settings settings_of(const oil_cancom& com, const com_objects& objects) {
  // The counts, the main cycle and the own node come from `objects`, not from `com`, so with
  // several CANCOMs the rows differ only in the first six values.
  com_settings settings;
  settings.send_interval = com.send_interval();
  settings.send_stop = com.send_stop();
  settings.init_interval = com.init_interval();
  settings.event_interval = com.event_interval();
  settings.receive_queues = com.receive_queues();
  settings.send_queues = com.send_queues();
  const main_cycle_facts facts = read_main_cycle_facts(objects);
  settings.main_cycle = facts.main_cycle;
  // Any text other than exactly "TRUE", an empty one included, becomes CAN_FALSE.
  settings.receive_interrupt = facts.receive_interrupt == "TRUE" ? "CAN_TRUE" : "CAN_FALSE";
  // The set drops repeats: IPDUs with CAN-IDs 5, 5 and 9 give a can_id_count of 2.
  std::set<std::uint32_t> can_ids;
  for (const oil_ipdu* ipdu : objects.ipdus) {
    can_ids.insert(ipdu->can_id());
    // The two counts use different tests, so an IPDU on which received() and property_received()
    // disagree is counted in both or in neither; do not rely on their sum being the number of
    // IPDUs.
    if (!ipdu->received()) ++settings.sent_count;
    if (ipdu->property_received()) ++settings.received_count;
  }
  settings.can_id_count = static_cast<std::uint32_t>(can_ids.size());
  for (const indirectnm_common::oil_cannode* node : objects.nodes) {
    if (!node->is_own_node()) continue;
    settings.own_node_name = node->name();
    settings.own_node_can_id = node->own_can_id();
  }
  return settings;
}

node_row row_of(const indirectnm_common::oil_cannode& node) {
  // The braces fill node_row by position: swapping its two string fields would still compile and
  // would silently exchange the name and the OWNNODE text.
  return {node.name(), node.id(), node.own_node_text(), node.main_use_can_id()};
}

ipdu_row row_of(const run_diagnostics& diagnostics, const oil_ipdu& ipdu) {
  ipdu_row row;
  row.name = ipdu.name();
  row.number = ipdu.id();
  row.received = ipdu.received();
  row.data_id_format = ipdu.data_id_format();
  row.use_send_interval = ipdu.use_send_interval();
  row.can_id = ipdu.can_id();
  row.data_id = ipdu.data_id();
  row.timeout = ipdu.timeout();
  row.first_timeout = ipdu.first_timeout();
  row.size_in_bits = ipdu.size_in_bits();
  row.byte_count = ipdu.byte_count();
  row.transmission_mode = ipdu.transmission_mode();
  row.size_over = ipdu.size_over();
  row.size_under = ipdu.size_under();
  row.time_offset = ipdu.time_offset();
  row.time_period = ipdu.time_period();
  // One copy of the layout per IPDU: the frame is built from it, then the
  // row keeps it.
  frame_source frame{row.name, row.size_in_bits, row.data_id_format, row.data_id, ipdu.layout()};
  // This reads frame.layout and so must come before the move below, which leaves that vector
  // without dependable contents.
  row.initial_frame = initial_frame_bytes(diagnostics, frame);
  row.layout = std::move(frame.layout);
  // Takes row.layout, which holds the entries only once the move above is done.
  row.fields = split_bit_fields(diagnostics, ipdu.data_id_format(), row.layout);
  return row;
}

}  // namespace

com_records collect_com_records(const run_diagnostics& diagnostics, const com_objects& objects) {
  com_records records;
  for (const oil_cancom* com : objects.coms) records.settings.push_back(settings_of(*com, objects));
  records.nodes.reserve(objects.nodes.size());
  for (const indirectnm_common::oil_cannode* node : objects.nodes) {
    records.nodes.push_back(row_of(*node));
    // No break here, so the last own node wins, as in settings_of, and both names agree.
    if (node->is_own_node()) records.own_node = node->name();
  }
  // Reads the rows just filled; called before the loop, it would return an empty map.
  records.monitored = monitored_nodes(records.nodes);
  if (objects.driver) records.baudrate_kbps = optional_number(*objects.driver, "BAUDRATE");
  records.ipdus.reserve(objects.ipdus.size());
  for (const oil_ipdu* ipdu : objects.ipdus) records.ipdus.push_back(row_of(diagnostics, *ipdu));
  return records;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
