// CANCOM: the timing and queue settings of the COM layer, six values that
// can_com_def.h prints beside what it reads of other objects
// (com_records.h).
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OIL_CANCOM_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OIL_CANCOM_H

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

namespace indirectnm_com {

class oil_cancom : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "CANCOM";
  static constexpr char reference_keyword[] = "CANCOM_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {communication_option, whole_middleware_option};

  void parse(const syntax::tree_array& clause) override;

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
void number_cancom_objects(const element_list& objects, const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
