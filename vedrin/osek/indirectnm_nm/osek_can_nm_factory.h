// The factory of the CAN network management module: the CANNM object type
// and its reference type, the module's two files and its model check. The
// module is selected by -indirectnm_cannm or by the whole middleware
// (-indirectnm_canmw).
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_OSEK_CAN_NM_FACTORY_H
#define VEDRIN_OSEK_INDIRECTNM_NM_OSEK_CAN_NM_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

class osek_can_nm_factory : public osek_sub_factory {
 public:
  using osek_sub_factory::osek_sub_factory;

  std::string def_file_name() const override;
  std::string table_file_name() const override;
  std::shared_ptr<osek_kernel_id_base> create_def_writer(const std::string& header) override;
  std::shared_ptr<osek_kernel_cfg_base> create_table_writer(const std::string& source,
                                                            const std::string& header) override;
  std::shared_ptr<const kernel_cfg_function_list> kernel_cfg_functions() const override;
  std::shared_ptr<const kernel_id_function_list> kernel_id_functions() const override;
  const builder_list& spec_builders() const override;
  const builder_list& ref_def_builders() const override;
  const builder_list& object_builders() const override;
  std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& keyword) const override;
  const checker_list& checkers() const override;
  const checker_list& lint_checks() const override;
  bool is_enabled(std::string& value) const override;
};

// The maker registered under "can_nm".
std::shared_ptr<osek_sub_factory> make_can_nm_factory(const std::shared_ptr<osek_sg_factory>& main);

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
