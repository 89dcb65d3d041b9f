// The CAN common module: the CANCOMMON and CANNODE object types that the
// other CAN modules read. It writes no file of its own and has no option:
// it is enabled whenever any CAN module is.
#ifndef VEDRIN_OSEK_INDIRECTNM_COMMON_OSEK_CAN_COMMON_FACTORY_H
#define VEDRIN_OSEK_INDIRECTNM_COMMON_OSEK_CAN_COMMON_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

class osek_can_common_factory : public osek_sub_factory {
 public:
  // Starts the run's own-node count from 0.
  explicit osek_can_common_factory(const std::shared_ptr<osek_sg_factory>& main);

  const builder_list& spec_builders() const override;
  const builder_list& ref_def_builders() const override;
  const builder_list& object_builders() const override;
  std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& keyword) const override;
  const checker_list& checkers() const override;
  bool is_enabled(std::string& value) const override;
  void generate(const oil_data&) override {}
};

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin

#endif
