// The CANCOM object: its six values, read as it is built.
#include "vedrin/osek/indirectnm_com/oil_cancom.h"

#include "vedrin/osek/indirectnm_com/can_com_module.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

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

// can_com_def.h defines the settings of the one communication layer.
void number_cancom_objects(const element_list& objects, const model_context& context) {
  number_objects<oil_cancom>(context.diagnostics, objects, 0, 1);
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
