// The CAN driver module: the CANDRV object type and the two files
// can_drv_def.h and can_drv_table.c. Enabled by -indirectnm_candrv or
// -indirectnm_canmw.
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_OSEK_CANDRV_FACTORY_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_OSEK_CANDRV_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

// Answers the slots of osek_sub_factory for the CANDRV module. It adds no data members: the
// answers come from fixed names, function-local static lists and the options held through the base
// class.
class osek_candrv_factory : public osek_sub_factory {
 public:
  using osek_sub_factory::osek_sub_factory;

  std::string def_file_name() const override;
  std::string table_file_name() const override;
  // The writer made here supplies the file and its header, while the body comes from the function
  // listed by kernel_id_functions(). The table writer and kernel_cfg_functions() pair up in the
  // same way.
  std::shared_ptr<osek_kernel_id_base> create_def_writer(const std::string& header) override;
  std::shared_ptr<osek_kernel_cfg_base> create_table_writer(const std::string& source,
                                                            const std::string& header) override;
  std::shared_ptr<const kernel_cfg_function_list> kernel_cfg_functions() const override;
  std::shared_ptr<const kernel_id_function_list> kernel_id_functions() const override;
  const builder_list& spec_builders() const override;
  const builder_list& ref_def_builders() const override;
  const builder_list& object_builders() const override;
  std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& keyword) const override;
  // Holds the check over all CANDRV objects together, which a single object cannot make while it
  // is parsed.
  const checker_list& checkers() const override;
  bool is_enabled(std::string& value) const override;
};

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
