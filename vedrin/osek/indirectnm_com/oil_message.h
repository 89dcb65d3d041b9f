// MESSAGE: one application signal, with its direction, size, initial value
// and the NETWORKMESSAGE that places it in an IPDU.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OIL_MESSAGE_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OIL_MESSAGE_H

#include <cstdint>
#include <memory>
#include <string>

#include "vedrin/osek/indirectnm_com/oil_cancom.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

class oil_message : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "MESSAGE";
  static constexpr char reference_keyword[] = "MESSAGE_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {communication_option, whole_middleware_option};

  void parse(const syntax::tree_array& clause) override;

  // The key under which the IPDU code looks messages up. If several messages give the same name,
  // only the first declared enters the layout.
  const std::string& network_message_name() const { return network_message_name_; }
  // Must equal the direction of the IPDU that carries the message, or collect_layout reports an
  // error.
  bool received() const { return received_; }
  std::uint64_t initial_value() const { return initial_value_; }
  // Counted in bits: size 8 at bit position 8 covers bits 8 to 15.
  std::uint32_t message_size() const { return message_size_; }

 private:
  std::string network_message_name_;
  bool received_ = false;  // MESSAGEPROPERTY is not SEND
  std::uint64_t initial_value_ = 0;
  std::uint32_t message_size_ = 0;
};

void number_message_objects(const element_list& objects, const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
