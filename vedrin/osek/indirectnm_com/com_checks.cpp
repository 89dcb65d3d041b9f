// The rounds follow the way the files are read: the settings and bit fields
// of the headers need every layout, the table rows then need the nodes'
// CAN-IDs and the initial frames, which stand on those layouts.
#include "vedrin/osek/indirectnm_com/com_checks.h"

#include <algorithm>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_com/can_com_module.h"
#include "vedrin/osek/indirectnm_com/frame_faults.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_common/main_cycle_notes.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

main_cycle_facts read_main_cycle_facts(const com_objects& objects) {
  main_cycle_facts facts;
  if (objects.cancommon) {
    facts.main_cycle = to_uint32(attribute_value(*objects.cancommon, "MAINCYCLE"));
    facts.receive_interrupt = attribute_value(*objects.cancommon, "COMUSERCVINT");
  }
  return facts;
}

namespace {

using indirectnm_common::oil_cancommon;
using indirectnm_common::oil_cannode;

// ---- CANCOM against the main cycle ----

// `at_least_cycles`: the least number of main cycles the value must span.
[[noreturn]] void report_not_multiple(const oil_cancom& com, const char* attribute,
                                      std::uint32_t value, const com_objects& objects,
                                      std::uint32_t main_cycle, unsigned at_least_cycles = 0) {
  const run_diagnostics& diagnostics = diagnostics_of(com);
  error_at(diagnostics, {},
           message("attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'") % attribute %
               oil_cancom::keyword % com.name() % "MAINCYCLE",
           [&] {
             note_declared(diagnostics, com);
             indirectnm_common::note_multiple(diagnostics, com, attribute, value, objects.cancommon,
                                              main_cycle, at_least_cycles);
           });
}

// The three timing values are counted in main cycles by the COM layer, so
// they must be whole multiples of it. A main cycle of 0 (no CANCOMMON, or
// MAINCYCLE 0) cannot be divided by and is refused first.
void check_timing(const run_diagnostics& diagnostics, const oil_cancom& com,
                  const com_objects& objects) {
  const main_cycle_facts facts = read_main_cycle_facts(objects);
  if (com.receive_queues() == 1 && facts.receive_interrupt == "TRUE") {
    error_at(diagnostics, {},
             message("When `%1%' is `%2%', attribute `%3%' of `%4%'(%5%) cannot set `%6%'") %
                 "COMUSERCVINT" % "TRUE" % "RCVQUEUENUM" % com.name() % oil_cancom::keyword %
                 com.receive_queues(),
             [&] {
               note_declared(diagnostics, com);
               note_attribute_value(diagnostics, com, "RCVQUEUENUM");
               if (objects.cancommon)
                 note_attribute_value(diagnostics, *objects.cancommon, "COMUSERCVINT");
               note_at(diagnostics, {},
                       message("reception by interrupt needs RCVQUEUENUM of 2 or more"));
             });
  }
  if (!objects.cancommon) {
    error_at(diagnostics, {}, message("no %1% object") % oil_cancommon::keyword,
             [&] { note_missing_object(diagnostics, oil_cancommon::keyword); });
  }
  const std::uint64_t cycle = facts.main_cycle;
  if (cycle == 0) indirectnm_common::report_zero_main_cycle(diagnostics, *objects.cancommon);
  if (com.init_interval() % cycle != 0) {
    report_not_multiple(com, "INITINTERVAL", com.init_interval(), objects, facts.main_cycle);
  }
  if (com.send_stop() % cycle != 0 || com.send_stop() < 2 * cycle) {
    report_not_multiple(com, "SNDSTOP", com.send_stop(), objects, facts.main_cycle, 2);
  }
  if (com.event_interval() % cycle != 0) {
    report_not_multiple(com, "EVNTINTERVAL", com.event_interval(), objects, facts.main_cycle);
  }
}

// ---- nodes against the IPDUs ----

const char not_in_ipdu[] = "`%1%(%2%)' of `%3%' object doesn't exist in `%4%' of `%5%' object";

bool contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "0x220, 0x230" without repeats, or null when there is none.
std::string distinct_ids(const std::vector<std::uint32_t>& ids) {
  std::vector<std::uint32_t> distinct;
  for (std::uint32_t id : ids) {
    if (!contains(distinct, id)) distinct.push_back(id);
  }
  return hex_id_list(distinct);
}

// After "`N(ATTRIBUTE)' of `CANNODE' object doesn't exist in `CANID' of
// `IPDU' object": the node, the identifier in hexadecimal and the CAN-IDs
// the IPDUs of that direction do carry.
void note_not_in_ipdu(const run_diagnostics& diagnostics, const oil_cannode& node, const char* path,
                      std::uint32_t id, const std::vector<std::uint32_t>& carried, bool received) {
  note_declared(diagnostics, node);
  note_identifier(diagnostics, attribute_position(node, path), id);
  if (carried.empty()) {
    note_at(diagnostics, {},
            received ? message("no IPDU is received") : message("no IPDU is sent"));
  } else {
    note_at(diagnostics, {},
            (received ? message("the received IPDUs carry CANID %1%")
                      : message("the sent IPDUs carry CANID %1%")) %
                distinct_ids(carried));
  }
}

// The own node sends on its OWNCANID and every other node on its
// MAINUSECANID: COM has a row for those frames only when an IPDU of that
// direction carries the identifier.
void check_node_can_id(const run_diagnostics& diagnostics, const oil_cannode& node,
                       const com_objects& objects) {
  if (!node.is_own_node() && !contains(objects.received_can_ids, node.main_use_can_id())) {
    error_at(diagnostics, {},
             message(not_in_ipdu) % decimal(node.main_use_can_id()) % "MAINUSECANID" %
                 oil_cannode::keyword % "CANID" % oil_ipdu::keyword,
             [&] {
               note_not_in_ipdu(diagnostics, node, "OWNNODE.FALSE.MAINUSECANID",
                                node.main_use_can_id(), objects.received_can_ids, true);
             });
  }
  if (node.is_own_node() && !contains(objects.sent_can_ids, node.own_can_id())) {
    error_at(diagnostics, {},
             message(not_in_ipdu) % decimal(node.own_can_id()) % "OWNNODE" % oil_cannode::keyword %
                 "CANID" % oil_ipdu::keyword,
             [&] {
               note_not_in_ipdu(diagnostics, node, "OWNNODE.TRUE.OWNCANID", node.own_can_id(),
                                objects.sent_can_ids, false);
             });
  }
}

// ---- the rounds ----

// The layout of the IPDU (who names whom, the directions) and its bit
// fields (no message inside another).
void check_layout(const run_diagnostics& diagnostics, const oil_ipdu& ipdu) {
  check_overlaps(diagnostics, ipdu.data_id_format(), ipdu.layout(), ipdu.layout_fault_notes());
}

// The initial frame: no message beyond SIZEINBITS.
void check_initial_frame(const run_diagnostics& diagnostics, const oil_ipdu& ipdu) {
  check_frame(diagnostics, ipdu.name(), ipdu.size_in_bits(), ipdu.data_id_format(), ipdu.layout(),
              ipdu.layout_fault_notes());
}

}  // namespace

void check_com_object(const oil_cpu::object& object, check_round round,
                      const model_context& context) {
  if (round == check_round::headers) {
    if (const auto* com = object_of_type<oil_cancom>(&object)) {
      check_timing(context.diagnostics, *com, object.root()->derived<com_objects>());
    } else if (const auto* ipdu = object_of_type<oil_ipdu>(&object)) {
      check_layout(context.diagnostics, *ipdu);
    }
    return;
  }
  if (const auto* ipdu = object_of_type<oil_ipdu>(&object)) {
    check_initial_frame(context.diagnostics, *ipdu);
  } else if (const auto* node = object_of_type<oil_cannode>(&object)) {
    // The identifiers matter only to the tables of this module.
    if (communication_selected(context))
      check_node_can_id(context.diagnostics, *node, object.root()->derived<com_objects>());
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
