// The CANCOM object and its identifier record. The record is made once per
// header writer that collects, so the timing checks below fire at the first
// collection of the run (the API header, which is generated first).
#include "vedrin/osek/indirectnm_com/oil_cancom.h"

#include <set>

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_common/main_cycle_notes.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

bool com_module_selected() {
  return any_option({"-indirectnm_canmw", "-indirectnm_cancom"});
}

void oil_cancom::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  auto read = [this](const char* name) { return to_uint32(typed_value(*this, name, "UINT32")); };
  send_interval_ = read("SNDINTERVAL");
  send_stop_ = read("SNDSTOP");
  init_interval_ = read("INITINTERVAL");
  event_interval_ = read("EVNTINTERVAL");
  receive_queues_ = read("RCVQUEUENUM");
  send_queues_ = read("SNDQUEUENUM");
}

std::shared_ptr<kernel_cfg::initial_block> oil_cancom::make_initial_block() {
  return std::make_shared<inib>();
}

namespace {

// What the record needs from the objects of other types.
struct model_facts {
  const oil_cpu::object* cancommon = nullptr;  // the last one
  std::uint32_t main_cycle = 0;
  std::string receive_interrupt;  // COMUSERCVINT as written
  std::set<std::uint32_t> can_ids;
  std::uint32_t sent = 0;
  std::uint32_t received = 0;
  std::string own_node_name;
  std::uint32_t own_node_can_id = 0;
};

// With several CANCOMMON objects, or several own nodes, the last one wins.
model_facts gather_facts(const oil_data& root) {
  model_facts facts;
  for (const element_ptr& element : cpu_objects(root)) {
    const oil_cpu::object* object = as_object(element.get());
    if (!object) continue;
    const std::string& type = object->type_keyword();
    if (type == "CANCOMMON") {
      facts.cancommon = object;
      facts.main_cycle = to_uint32(attribute_value(*object, "MAINCYCLE"));
      facts.receive_interrupt = attribute_value(*object, "COMUSERCVINT");
    } else if (type == "IPDU") {
      const std::string property = attribute_value(*object, "IPDUPROPERTY");
      if (property == "SENT") ++facts.sent;
      if (property == "RECEIVED") ++facts.received;
    } else if (type == "CANNODE") {
      if (attribute_value(*object, "OWNNODE") == "TRUE") {
        facts.own_node_name = object->name();
        facts.own_node_can_id = to_uint32(attribute_value(*object, "OWNNODE.TRUE.OWNCANID"));
      }
    }
  }
  // The CAN-IDs are read in a walk of their own, after every other value.
  for (const element_ptr& element : cpu_objects(root)) {
    const oil_cpu::object* object = as_object(element.get());
    if (object && object->type_keyword() == "IPDU") {
      facts.can_ids.insert(to_uint32(attribute_value(*object, "CANID")));
    }
  }
  return facts;
}

// `at_least_cycles`: the least number of main cycles the value must span.
[[noreturn]] void report_not_multiple(const oil_cancom& com, const char* attribute,
                                      std::uint32_t value, const model_facts& facts,
                                      unsigned at_least_cycles = 0) {
  error_at({},
           message("attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'") % attribute %
               "CANCOM" % com.name() % "MAINCYCLE",
           [&] {
             note_declared(com);
             indirectnm_common::note_multiple(com, attribute, value, facts.cancommon,
                                              facts.main_cycle, at_least_cycles);
           });
}

// The three timing values are counted in main cycles by the COM layer, so
// they must be whole multiples of it. A main cycle of 0 (no CANCOMMON, or
// MAINCYCLE 0) cannot be divided by and is refused first.
void check_timing(const oil_cancom& com, const oil_cancom::idb& record, const model_facts& facts) {
  if (record.receive_queues == 1 && facts.receive_interrupt == "TRUE") {
    error_at({},
             message("When `%1%' is `%2%', attribute `%3%' of `%4%'(%5%) cannot set `%6%'") %
                 "COMUSERCVINT" % "TRUE" % "RCVQUEUENUM" % record.name() % "CANCOM" %
                 record.receive_queues,
             [&] {
               note_declared(com);
               note_attribute_value(com, "RCVQUEUENUM");
               if (facts.cancommon) note_attribute_value(*facts.cancommon, "COMUSERCVINT");
               note_at({}, message("reception by interrupt needs RCVQUEUENUM of 2 or more"));
             });
  }
  if (!facts.cancommon) {
    error_at({}, message("no %1% object") % "CANCOMMON", [] { note_missing_object("CANCOMMON"); });
  }
  const std::uint64_t cycle = facts.main_cycle;
  if (cycle == 0) indirectnm_common::report_zero_main_cycle(*facts.cancommon);
  if (record.init_interval % cycle != 0) {
    report_not_multiple(com, "INITINTERVAL", record.init_interval, facts);
  }
  if (record.send_stop % cycle != 0 || record.send_stop < 2 * cycle) {
    report_not_multiple(com, "SNDSTOP", record.send_stop, facts, 2);
  }
  if (record.event_interval % cycle != 0) {
    report_not_multiple(com, "EVNTINTERVAL", record.event_interval, facts);
  }
}

}  // namespace

std::shared_ptr<kernel_id::id_number> oil_cancom::make_id_number() {
  auto record = named_id_number<idb>(*this);
  const model_facts facts = gather_facts(*root());
  record->can_id_count = static_cast<std::uint32_t>(facts.can_ids.size());
  record->sent_count = facts.sent;
  record->received_count = facts.received;
  record->own_node_name = facts.own_node_name;
  record->own_node_can_id = facts.own_node_can_id;
  record->send_interval = send_interval_;
  record->send_stop = send_stop_;
  record->init_interval = init_interval_;
  record->event_interval = event_interval_;
  record->receive_queues = receive_queues_;
  record->send_queues = send_queues_;
  check_timing(*this, *record, facts);
  record->main_cycle = facts.main_cycle;
  record->receive_interrupt = facts.receive_interrupt == "TRUE" ? "CAN_TRUE" : "CAN_FALSE";
  return record;
}

// can_com_def.h defines the settings of the one communication layer.
void number_cancom_objects(const element_list& objects) { number_objects<oil_cancom>(objects, 0, 1); }

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
