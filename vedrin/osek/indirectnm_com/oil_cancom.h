// CANCOM: the timing and queue settings of the COM layer. Its identifier
// record gathers, besides its own six values, what can_com_def.h needs from
// the rest of the model: the main cycle and receive-interrupt setting of
// CANCOMMON, the IPDU counts and the own node.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OIL_CANCOM_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OIL_CANCOM_H

#include <cstdint>
#include <memory>
#include <string>

#include "vedrin/osek/module_support.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/osek_kernel_cfg_base.h"
#include "vedrin/osek/osek_kernel_id_base.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// Whether COM references must name an existing object: only while the COM
// module is selected.
bool com_module_selected();

class oil_cancom : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "CANCOM";
  static constexpr char reference_keyword[] = "CANCOM_TYPE";

  class spec : public oil_implementation::spec {};
  class def : public keyword_ref_def<oil_cancom> {};
  class ref : public oil_cpu::ref_param {
   public:
    bool must_resolve() const override { return com_module_selected(); }
  };
  class inib : public osek_kernel_cfg_base::initial_block {};
  class idb : public osek_kernel_id_base::id_number {
   public:
    std::uint32_t send_interval = 0;
    std::uint32_t send_stop = 0;
    std::uint32_t init_interval = 0;
    std::uint32_t event_interval = 0;
    std::uint32_t receive_queues = 0;
    std::uint32_t send_queues = 0;
    std::uint32_t main_cycle = 0;
    std::string receive_interrupt;  // "CAN_TRUE" or "CAN_FALSE"
    std::uint32_t can_id_count = 0;
    std::uint32_t sent_count = 0;
    std::uint32_t received_count = 0;
    std::string own_node_name;  // empty when there is no own node
    std::uint32_t own_node_can_id = 0;
  };

  void parse(const syntax::tree_array& clause) override;
  std::shared_ptr<kernel_cfg::initial_block> make_initial_block() override;
  // Gathers the record from the whole CPU section and checks the timing
  // against the main cycle (ends the run on the first failure).
  std::shared_ptr<kernel_id::id_number> make_id_number() override;

 private:
  std::uint32_t send_interval_ = 0;
  std::uint32_t send_stop_ = 0;
  std::uint32_t init_interval_ = 0;
  std::uint32_t event_interval_ = 0;
  std::uint32_t receive_queues_ = 0;
  std::uint32_t send_queues_ = 0;
};

// The CANCOM numbering checker: the one object gets id 0; a second one is
// "too many CANCOM objects".
void number_cancom_objects(const element_list& objects);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
