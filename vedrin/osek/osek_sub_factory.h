// Base of every module factory: the module's file names and writers, its
// builder lists, checkers, enabling test and generation. The base gives the
// empty answers once; a module overrides only what it really supplies.
#ifndef VEDRIN_OSEK_OSEK_SUB_FACTORY_H
#define VEDRIN_OSEK_OSEK_SUB_FACTORY_H

#include <memory>
#include <string>
#include <vector>

#include "vedrin/factory.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/osek_kernel_cfg_base.h"
#include "vedrin/osek/osek_kernel_id_base.h"

namespace vedrin {
namespace osek {

class oil_data;
class osek_sg_factory;

// A model check run over the objects of the CPU section.
using checker = void (*)(const element_list& objects);
using checker_list = std::vector<checker>;

class osek_sub_factory : public factory {
 public:
  explicit osek_sub_factory(const std::shared_ptr<osek_sg_factory>& main);

  virtual std::string def_file_name() const { return std::string(); }
  virtual std::string table_file_name() const { return std::string(); }
  virtual std::shared_ptr<osek_kernel_id_base> create_def_writer(const std::string& /*header*/) {
    return nullptr;
  }
  virtual std::shared_ptr<osek_kernel_cfg_base> create_table_writer(
      const std::string& /*source*/, const std::string& /*header*/) {
    return nullptr;
  }
  virtual std::shared_ptr<const kernel_cfg_function_list> kernel_cfg_functions() const;
  virtual std::shared_ptr<const kernel_id_function_list> kernel_id_functions() const;
  virtual const builder_list& spec_builders() const;
  virtual const builder_list& ref_def_builders() const;
  virtual const builder_list& object_builders() const;
  virtual std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& /*keyword*/) const {
    return nullptr;
  }
  virtual const checker_list& checkers() const;
  // Lint checks (vedrin/osek/module_lint.h): run over the objects of the
  // complete model, before any file is written, for enabled modules only.
  virtual const checker_list& lint_checks() const;
  // Whether the command line selects the module; may leave the option's value in `value`.
  virtual bool is_enabled(std::string& value) const = 0;
  // The common pattern: header writer (collect id numbers, save), then
  // table writer (collect initial blocks, save).
  virtual void generate(const oil_data& root);

  // A module file name: the value of `option` when given non-empty, else
  // `default_name`, through output_path.
  std::string module_file_name(const std::string& option, const std::string& default_name) const;
};

}  // namespace osek
}  // namespace vedrin

#endif
