// CANCOMMON: the network-wide settings every CAN module reads (the NM
// identifier window, the main cycle, whether COM receives by interrupt).
// The object checks its window while it is parsed; the other modules read
// its attributes by dotted path.
#ifndef VEDRIN_OSEK_INDIRECTNM_COMMON_OIL_CANCOMMON_H
#define VEDRIN_OSEK_INDIRECTNM_COMMON_OIL_CANCOMMON_H

#include <cstdint>
#include <memory>
#include <string>

#include "vedrin/osek/module_options.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
struct model_context;

namespace indirectnm_common {

class oil_cancommon : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "CANCOMMON";
  static constexpr char reference_keyword[] = "CANCOMMON_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {whole_middleware_option, communication_option,
                                                     network_management_option, driver_option};

  // The base parse, then the checks of the identifier window.
  void parse(const syntax::tree_array& clause) override;

  std::uint32_t main_cycle() const { return main_cycle_; }
  std::uint32_t window_mask() const { return window_mask_; }
  // IDBASE moved to the mask's lowest set bit, plus SOURCEID; 0 with
  // -indirectnm_cancom, where the window is not used.
  std::uint32_t node_base_id() const { return node_base_id_; }

 private:
  std::uint32_t main_cycle_ = 0;
  std::uint32_t window_mask_ = 0;
  std::uint32_t node_base_id_ = 0;
};

// The number of low-order zero bits of `mask`, at most 11 (a mask of 0
// gives 11): how far IDBASE is shifted to reach the window.
unsigned window_shift(std::uint32_t mask);

// Numbers the CANCOMMON object; a second one is "too many CANCOMMON objects".
void check_cancommon_objects(const element_list& objects, const model_context& context);

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin

#endif
