// The "can_com" sub-factory: the CANCOM object type and every file of the
// communication module (com_files.h). The other COM object types are
// built by the "can_api" sub-factory of the same registry entry.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OSEK_CAN_COM_FACTORY_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OSEK_CAN_COM_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

class osek_can_com_factory : public osek_sub_factory {
 public:
  explicit osek_can_com_factory(const std::shared_ptr<osek_sg_factory>& main);

  const builder_list& spec_builders() const override;
  const builder_list& ref_def_builders() const override;
  const builder_list& object_builders() const override;
  std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& keyword) const override;
  const checker_list& checkers() const override;
  bool is_enabled(std::string& value) const override;
  // The API files, the definitions header and the table source, then with
  // -dbc the CAN database can_com.dbc, and with -layout the frame pictures
  // on standard output.
  void generate(const oil_data& root) override;
};

// The reference parameters of every COM object type; both COM
// sub-factories answer with it.
std::shared_ptr<oil_cpu::ref_param> make_com_ref_param(const std::string& keyword);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
