// The builder tables and checks of the CAN common module.
#include "vedrin/osek/indirectnm_common/osek_can_common_factory.h"

#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/module_support.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

osek_can_common_factory::osek_can_common_factory(const std::shared_ptr<osek_sg_factory>& main)
    : osek_sub_factory(main) {}

// The list is a function-local static, built on the first call and shared by every factory object.
// A new object type needs an entry here, in the two lists below and in create_ref_param.
const builder_list& osek_can_common_factory::spec_builders() const {
  static const builder_list builders = {&spec_builder<oil_cancommon>, &spec_builder<oil_cannode>};
  return builders;
}

const builder_list& osek_can_common_factory::ref_def_builders() const {
  static const builder_list builders = {&ref_def_builder<oil_cancommon>,
                                        &ref_def_builder<oil_cannode>};
  return builders;
}

const builder_list& osek_can_common_factory::object_builders() const {
  static const builder_list builders = {&object_builder<oil_cancommon>,
                                        &object_builder<oil_cannode>};
  return builders;
}

std::shared_ptr<oil_cpu::ref_param> osek_can_common_factory::create_ref_param(
    const std::string& keyword) const {
  return make_ref_param<oil_cancommon, oil_cannode>(keyword);
}

const checker_list& osek_can_common_factory::checkers() const {
  // check_cannode_objects numbers the nodes from 0, and the CAN_NM_MON_NODE_MAX line takes the
  // last number plus one as its count: numbers 0 to 2 give 3.
  static const checker_list list = {&check_cancommon_objects, &check_cannode_objects};
  return list;
}

// The value parameter stays unnamed and untouched; only the presence of one of the four options
// counts.
bool osek_can_common_factory::is_enabled(std::string&) const {
  return any_option(options(), {"-indirectnm_canmw", "-indirectnm_cancom", "-indirectnm_cannm",
                                "-indirectnm_candrv"});
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
