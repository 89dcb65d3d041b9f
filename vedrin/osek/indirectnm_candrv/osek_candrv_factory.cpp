// The slot answers of the CAN driver module.
#include "vedrin/osek/indirectnm_candrv/osek_candrv_factory.h"

#include "vedrin/osek/indirectnm_candrv/can_drv_def_writer.h"
#include "vedrin/osek/indirectnm_candrv/can_drv_table_writer.h"
#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"
#include "vedrin/osek/indirectnm_candrv/osek_candrv_def.h"
#include "vedrin/osek/indirectnm_candrv/osek_candrv_table_cfg.h"
#include "vedrin/osek/module_support.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

// The selecting option never carries a value, so the default names apply.
std::string osek_candrv_factory::def_file_name() const {
  // The leading option name ties the file name to this module's own switch, so the name is asked
  // for under -indirectnm_candrv even when the module was enabled through -indirectnm_canmw.
  return module_file_name("-indirectnm_candrv", "can_drv_def.h");
}

std::string osek_candrv_factory::table_file_name() const {
  return module_file_name("-indirectnm_candrv", "can_drv_table.c");
}

// Each call makes a new writer for the path it is given, unlike the lists below, which are built
// once and then shared.
std::shared_ptr<osek_kernel_id_base> osek_candrv_factory::create_def_writer(
    const std::string& header) {
  return std::make_shared<osek_candrv_def>(header);
}

std::shared_ptr<osek_kernel_cfg_base> osek_candrv_factory::create_table_writer(
    const std::string& source, const std::string& header) {
  return std::make_shared<osek_candrv_table_cfg>(source, header);
}

std::shared_ptr<const kernel_cfg_function_list> osek_candrv_factory::kernel_cfg_functions() const {
  // Built on the first call and kept for the rest of the run. Later calls hand out the same list,
  // which is const, so no holder can change it for another.
  static const auto list = std::make_shared<const kernel_cfg_function_list>(
      kernel_cfg_function_list{&can_drv_table_body});
  return list;
}

std::shared_ptr<const kernel_id_function_list> osek_candrv_factory::kernel_id_functions() const {
  static const auto list =
      std::make_shared<const kernel_id_function_list>(kernel_id_function_list{&can_drv_def_body});
  return list;
}

// The return is a reference, so the list needs static storage; a plain local would be gone before
// the caller could read it. The same holds for the other builder lists and the checkers.
const builder_list& osek_candrv_factory::spec_builders() const {
  static const builder_list builders = {&spec_builder<oil_candrv>};
  return builders;
}

const builder_list& osek_candrv_factory::ref_def_builders() const {
  static const builder_list builders = {&ref_def_builder<oil_candrv>};
  return builders;
}

const builder_list& osek_candrv_factory::object_builders() const {
  static const builder_list builders = {&object_builder<oil_candrv>};
  return builders;
}

std::shared_ptr<oil_cpu::ref_param> osek_candrv_factory::create_ref_param(
    const std::string& keyword) const {
  return make_ref_param<oil_candrv>(keyword);
}

const checker_list& osek_candrv_factory::checkers() const {
  static const checker_list list = {&check_candrv_objects};
  return list;
}

// Either option alone is enough. The string parameter is unnamed and stays as the caller passed
// it, since neither option brings a value.
bool osek_candrv_factory::is_enabled(std::string&) const {
  return any_option(options(), {"-indirectnm_canmw", "-indirectnm_candrv"});
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
