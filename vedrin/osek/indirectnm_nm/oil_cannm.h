// The CANNM object: the one network-management configuration of a node
// (timing limits, node monitoring, sleep use, the own node's index and the
// extended status counters). Its values are read and type-checked while
// the object is parsed; the checks that need the whole model (the timing
// limits against the main cycle of CANCOMMON) run in the round of
// check_objects_for_headers.
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_OIL_CANNM_H
#define VEDRIN_OSEK_INDIRECTNM_NM_OIL_CANNM_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vedrin/osek/module_descriptor.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
struct model_context;

namespace indirectnm_nm {

// Everything can_nm_def.h says about the CANNM object, as it is written there.
struct cannm_record {
  std::uint32_t error_time = 0;
  std::uint32_t wait_bus_sleep_time = 0;
  std::uint32_t main_cycle = 0;
  std::string monitor;  // "CAN_NM_TOB" or "CAN_NM_OMT"
  std::uint32_t tob_time = 0;
  std::string sleep;  // "CAN_TRUE" or "CAN_FALSE"
  std::uint32_t my_node_id = 0;
  std::uint32_t net_threshold = 0;
  std::uint32_t cfg_threshold = 0;
  std::uint32_t net_delta_inc = 0;
  std::uint32_t net_delta_dec = 0;
};

class oil_cannm : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "CANNM";
  static constexpr char reference_keyword[] = "CANNM_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {network_management_option, whole_middleware_option};
  void parse(const syntax::tree_array& clause) override;
  // The time limits against the main cycle of the first CANCOMMON.
  void check_main_cycle_multiples() const;
  // What can_nm_def.h says of the object. REQUIRES: check_main_cycle_multiples passed.
  cannm_record record() const;

 private:
  std::uint32_t error_time_ = 0;           // TERROR
  std::uint32_t wait_bus_sleep_time_ = 0;  // TWAITBUSSLEEP
  std::string monitoring_;                 // USEMONITOR as written
  std::uint32_t tob_time_ = 0;             // USEMONITOR.TOB.TOBTIME, 0 unless TOB
  std::string sleep_;                      // NMUSESLEEP as written
  std::uint32_t my_node_id_ = 0;           // MYNODEID
  std::uint32_t net_threshold_ = 0;        // NETSHRESHOLD
  std::uint32_t cfg_threshold_ = 0;        // CFGSHRESHOLD
  std::uint32_t net_delta_inc_ = 0;        // NETDELTAINC
  std::uint32_t net_delta_dec_ = 0;        // NETDELTADEC
};


// The model check of the module: numbers the CANNM object; a second one
// is "too many CANNM objects".
void check_cannm_objects(const element_list& objects, const model_context& context);
// The module's check of one object in one round (its row's check_object):
// check_main_cycle_multiples of the CANNM object, with the headers.
void check_cannm_object(const oil_cpu::object& object, check_round round,
                        const model_context& context);

// Refuses a time limit that is not a whole multiple of the main cycle:
// "attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'".
// `notes` follow the line. REQUIRES: main_cycle > 0.
void check_multiple_of_main_cycle(const run_diagnostics& diagnostics, const std::string& attribute,
                                  std::uint32_t value, std::uint32_t main_cycle,
                                  const std::string& object_name,
                                  const std::function<void()>& notes = {});

// MAINCYCLE of the first CANCOMMON object among `objects`, which `source`
// is pointed at when given. Refuses a model without CANCOMMON ("no %1%
// object") and a main cycle of 0, which no time limit can be a multiple of.
std::uint32_t first_main_cycle(const run_diagnostics& diagnostics, const element_list& objects,
                               const oil_cpu::object** source = nullptr);

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
