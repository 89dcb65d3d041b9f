#include "vedrin/osek/indirectnm_com/oil_message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void oil_message::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  received_ = typed_value(*this, "MESSAGEPROPERTY", "ENUM") != "SEND";
  initial_value_ = to_uint32(typed_value(*this, "INITIALVALUE", "UINT32"));
  message_size_ = to_uint32(typed_value(*this, "MESSAGESIZE", "UINT32"));
  network_message_name_ = reference_value(*this, "NETWORKMESSAGE", "NETWORKMESSAGE_TYPE");
}

std::shared_ptr<kernel_cfg::initial_block> oil_message::make_initial_block() {
  // An empty record: no table of this module lists these objects.
  return std::make_shared<inib>();
}

std::shared_ptr<kernel_id::id_number> oil_message::make_id_number() {
  return named_id_number<idb>(*this);
}

void number_message_objects(const element_list& objects) { number_objects<oil_message>(objects); }

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
