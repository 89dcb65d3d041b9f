// The "can_api" sub-factory: the IPDU, MESSAGE and NETWORKMESSAGE object
// types with their checkers and lint checks. Their files, the API files
// can_com_api.h and can_com_api.c among them, are made by the "can_com"
// sub-factory with every other file of the module.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OSEK_CAN_COM_API_FACTORY_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OSEK_CAN_COM_API_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

class osek_can_com_api_factory : public osek_sub_factory {
 public:
  explicit osek_can_com_api_factory(const std::shared_ptr<osek_sg_factory>& main);

  const builder_list& spec_builders() const override;
  const builder_list& ref_def_builders() const override;
  const builder_list& object_builders() const override;
  std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& keyword) const override;
  const checker_list& checkers() const override;
  const checker_list& lint_checks() const override;
  bool is_enabled(std::string& value) const override;
  // Nothing: see above.
  void generate(const oil_data&) override {}
};

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
