#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"

#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/model_context.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void oil_networkmessage::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  bit_position_ = to_uint32(typed_value(*this, "BITPOSITION", "UINT32"));
  ipdu_name_ = reference_value(*this, "IPDU", oil_ipdu::reference_keyword);
}

void number_networkmessage_objects(const element_list& objects, const model_context& context) {
  number_objects<oil_networkmessage>(context.diagnostics, objects);
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
