// The "can_api" sub-factory: the IPDU, MESSAGE and NETWORKMESSAGE object
// types with their checkers, and the API files can_com_api.h and
// can_com_api.c. Its key sorts before "can_com", so its files are the first
// COM files generated and its identifier records the first ones built.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_OSEK_CAN_COM_API_FACTORY_H
#define VEDRIN_OSEK_INDIRECTNM_COM_OSEK_CAN_COM_API_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/osek/osek_kernel_cfg_base.h"
#include "vedrin/osek/osek_kernel_id_base.h"
#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// Writer of can_com_api.h.
class osek_can_com_api_def : public osek_kernel_id_base {
 public:
  explicit osek_can_com_api_def(const std::string& header_path);
};

// Writer of can_com_api.c.
class osek_can_com_api_cfg : public osek_kernel_cfg_base {
 public:
  osek_can_com_api_cfg(const std::string& source_path, const std::string& header_path);
  void write_includes(std::ostream& out) override;
};

class osek_can_com_api_factory : public osek_sub_factory {
 public:
  explicit osek_can_com_api_factory(const std::shared_ptr<osek_sg_factory>& main);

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

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
