// Reading and checking the CANNM object. The attribute reads go through the
// typed lookup, which reports a missing or mistyped value itself; the
// multiple-of checks run once the model is complete, because they need
// the CANCOMMON object, which may be declared later in the file.
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_common/main_cycle_notes.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_nm/can_nm_module.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

void oil_cannm::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  // The order of the reads is the order in which a faulty object is reported.
  error_time_ = typed_number(*this, "TERROR");
  wait_bus_sleep_time_ = typed_number(*this, "TWAITBUSSLEEP");
  monitoring_ = typed_value(*this, "USEMONITOR", "ENUM");
  tob_time_ =
      monitoring_ == "TOB" ? typed_number(*this, "USEMONITOR." + monitoring_ + ".TOBTIME") : 0;
  sleep_ = typed_value(*this, "NMUSESLEEP", "BOOLEAN");
  my_node_id_ = typed_number(*this, "MYNODEID");
  net_threshold_ = typed_number(*this, "NETSHRESHOLD");
  cfg_threshold_ = typed_number(*this, "CFGSHRESHOLD");
  net_delta_inc_ = typed_number(*this, "NETDELTAINC");
  net_delta_dec_ = typed_number(*this, "NETDELTADEC");
}

void oil_cannm::check_main_cycle_multiples() const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  const oil_cpu::object* cancommon = nullptr;
  const std::uint32_t main_cycle =
      first_main_cycle(diagnostics, sibling_objects(*this), &cancommon);
  const auto check = [&](const char* attribute, std::uint32_t value) {
    check_multiple_of_main_cycle(diagnostics, attribute, value, main_cycle, name(), [&] {
      note_declared(diagnostics, *this);
      indirectnm_common::note_multiple(diagnostics, *this, attribute, value, cancommon, main_cycle);
    });
  };
  check("TERROR", error_time_);
  check("TWAITBUSSLEEP", wait_bus_sleep_time_);
}

void check_cannm_object(const oil_cpu::object& object, check_round round, const model_context&) {
  if (round != check_round::headers) return;
  if (const auto* cannm = object_of_type<oil_cannm>(&object)) cannm->check_main_cycle_multiples();
}

cannm_record oil_cannm::record() const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  cannm_record r;
  r.error_time = error_time_;
  r.wait_bus_sleep_time = wait_bus_sleep_time_;
  r.main_cycle = first_main_cycle(diagnostics, sibling_objects(*this));
  r.monitor = "CAN_NM_" + monitoring_;
  r.tob_time = tob_time_;
  r.sleep = "CAN_" + sleep_;
  r.my_node_id = my_node_id_;
  r.net_threshold = net_threshold_;
  r.cfg_threshold = cfg_threshold_;
  r.net_delta_inc = net_delta_inc_;
  r.net_delta_dec = net_delta_dec_;
  return r;
}

// One node runs one network management: can_nm_def.h holds its settings once.
void check_cannm_objects(const element_list& objects, const model_context& context) {
  number_objects<oil_cannm>(context.diagnostics, objects, 0, 1);
}

void check_multiple_of_main_cycle(const run_diagnostics& diagnostics, const std::string& attribute,
                                  std::uint32_t value, std::uint32_t main_cycle,
                                  const std::string& object_name,
                                  const std::function<void()>& notes) {
  if (value % main_cycle != 0) {
    error_at(diagnostics, {},
             message("attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'") %
                 attribute % oil_cannm::keyword % object_name % "MAINCYCLE",
             notes);
  }
}

std::uint32_t first_main_cycle(const run_diagnostics& diagnostics, const element_list& objects,
                               const oil_cpu::object** source) {
  using indirectnm_common::oil_cancommon;
  const auto commons = objects_of<oil_cancommon>(objects);
  if (commons.empty()) {
    error_at(diagnostics, {}, message("no %1% object") % oil_cancommon::keyword,
             [&] { note_missing_object(diagnostics, oil_cancommon::keyword); });
  }
  // Read like every other module reads CANCOMMON: absent counts as 0.
  const oil_cancommon& first = *commons.front();
  if (source) *source = &first;
  const std::uint32_t main_cycle = optional_number(first, "MAINCYCLE");
  // The same refusal as the communication module's, so one configuration
  // error reads the same whichever module finds it.
  if (main_cycle == 0) indirectnm_common::report_zero_main_cycle(diagnostics, first);
  return main_cycle;
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
