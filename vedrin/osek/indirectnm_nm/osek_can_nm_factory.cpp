/*
 * Supplies the generator with the parts of the CANNM object type: output file names, writer
 * objects, content functions, syntax builders, and the model and lint checks. The writer objects
 * take the paths they are given, while what goes into the files comes from write_can_nm_def and
 * write_can_nm_table, handed out through the function lists. The lists built here are
 * function-local statics, made on the first call and kept until the program ends, so the returned
 * references stay valid for callers.
 */
#include "vedrin/osek/indirectnm_nm/osek_can_nm_factory.h"

#include "vedrin/osek/indirectnm_nm/can_nm_def_writer.h"
#include "vedrin/osek/indirectnm_nm/can_nm_table_writer.h"
#include "vedrin/osek/indirectnm_nm/nm_lint.h"
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"
#include "vedrin/osek/indirectnm_nm/osek_can_nm_def.h"
#include "vedrin/osek/indirectnm_nm/osek_can_nm_table_cfg.h"
#include "vedrin/osek/module_support.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

// The option that selects the module alone; the file names would come from
// its value, but it never carries one.
const char module_option[] = "-indirectnm_cannm";

}  // namespace

std::string osek_can_nm_factory::def_file_name() const {
  return module_file_name(module_option, "can_nm_def.h");
}

std::string osek_can_nm_factory::table_file_name() const {
  return module_file_name(module_option, "can_nm_table.c");
}

std::shared_ptr<osek_kernel_id_base> osek_can_nm_factory::create_def_writer(
    const std::string& header) {
  return std::make_shared<osek_can_nm_def>(header);
}

std::shared_ptr<osek_kernel_cfg_base> osek_can_nm_factory::create_table_writer(
    const std::string& source, const std::string& header) {
  return std::make_shared<osek_can_nm_table_cfg>(source, header);
}

// Each call hands out the same shared list. Its element type is const, so one holder cannot change
// the functions another holder sees.
std::shared_ptr<const kernel_cfg_function_list> osek_can_nm_factory::kernel_cfg_functions() const {
  static const auto functions = std::make_shared<const kernel_cfg_function_list>(
      kernel_cfg_function_list{&write_can_nm_table});
  return functions;
}

std::shared_ptr<const kernel_id_function_list> osek_can_nm_factory::kernel_id_functions() const {
  static const auto functions =
      std::make_shared<const kernel_id_function_list>(kernel_id_function_list{&write_can_nm_def});
  return functions;
}

// The three builder tables differ in the class and the keyword they bind: spec uses
// oil_cannm::spec with the object keyword, ref_def_builders uses oil_cannm::def with the reference
// keyword, and object_builders uses oil_cannm itself with the object keyword.
const builder_list& osek_can_nm_factory::spec_builders() const {
  static const builder_list builders{&spec_builder<oil_cannm>};
  return builders;
}

const builder_list& osek_can_nm_factory::ref_def_builders() const {
  static const builder_list builders{&ref_def_builder<oil_cannm>};
  return builders;
}

const builder_list& osek_can_nm_factory::object_builders() const {
  static const builder_list builders{&object_builder<oil_cannm>};
  return builders;
}

// The result is null for a keyword other than oil_cannm::reference_keyword, so it has to be tested
// before use.
std::shared_ptr<oil_cpu::ref_param> osek_can_nm_factory::create_ref_param(
    const std::string& keyword) const {
  return make_ref_param<oil_cannm>(keyword);
}

const checker_list& osek_can_nm_factory::checkers() const {
  static const checker_list list{&check_cannm_objects};
  return list;
}

const checker_list& osek_can_nm_factory::lint_checks() const { return nm_lint_checks(); }

// The module's own option is asked first because it is the one whose text can come back through
// value. When only -indirectnm_canmw is given the answer is still true, but value receives nothing
// from that option.
bool osek_can_nm_factory::is_enabled(std::string& value) const {
  if (options().get(module_option, value)) return true;
  return any_option(options(), {"-indirectnm_canmw"});
}

std::shared_ptr<osek_sub_factory> make_can_nm_factory(
    const std::shared_ptr<osek_sg_factory>& main) {
  return std::make_shared<osek_can_nm_factory>(main);
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
