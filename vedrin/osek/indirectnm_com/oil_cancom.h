// CANCOM: the timing and queue settings of the COM layer, six values that
// can_com_def.h prints beside what it reads of other objects
// (com_records.h).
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

  void parse(const syntax::tree_array& clause) override;
  // No writer files records of the model's objects for this module: its
  // files are made from com_records.h.
  std::shared_ptr<kernel_cfg::initial_block> make_initial_block() override { return nullptr; }
  std::shared_ptr<kernel_id::id_number> make_id_number() override { return nullptr; }

  std::uint32_t send_interval() const { return send_interval_; }
  std::uint32_t send_stop() const { return send_stop_; }
  std::uint32_t init_interval() const { return init_interval_; }
  std::uint32_t event_interval() const { return event_interval_; }
  std::uint32_t receive_queues() const { return receive_queues_; }
  std::uint32_t send_queues() const { return send_queues_; }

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
