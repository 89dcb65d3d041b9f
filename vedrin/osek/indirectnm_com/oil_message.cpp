#include "vedrin/osek/indirectnm_com/oil_message.h"

#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/model_context.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void oil_message::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  received_ = typed_value(*this, "MESSAGEPROPERTY", "ENUM") != "SEND";
  initial_value_ = to_uint32(typed_value(*this, "INITIALVALUE", "UINT32"));
  message_size_ = to_uint32(typed_value(*this, "MESSAGESIZE", "UINT32"));
  network_message_name_ = reference_value(*this, "NETWORKMESSAGE", oil_networkmessage::reference_keyword);
}

void number_message_objects(const element_list& objects, const model_context& context) {
  number_objects<oil_message>(context.diagnostics, objects);
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
