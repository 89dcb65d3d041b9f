// NETWORKMESSAGE: the place of one signal in an IPDU, the IPDU and the bit
// position at which the signal's most significant bit lies.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OIL_NETWORKMESSAGE_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OIL_NETWORKMESSAGE_H

#include <cstdint>
#include <memory>
#include <string>

#include "vedrin/osek/indirectnm_com/oil_cancom.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

class oil_networkmessage : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "NETWORKMESSAGE";
  static constexpr char reference_keyword[] = "NETWORKMESSAGE_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {communication_option, whole_middleware_option};

  void parse(const syntax::tree_array& clause) override;

  const std::string& ipdu_name() const { return ipdu_name_; }
  std::uint32_t bit_position() const { return bit_position_; }

 private:
  std::string ipdu_name_;
  std::uint32_t bit_position_ = 0;
};

void number_networkmessage_objects(const element_list& objects, const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
