#include "vedrin/osek/indirectnm_com/osek_can_com_api_factory.h"

#include "vedrin/osek/indirectnm_com/com_lint.h"
#include "vedrin/osek/indirectnm_com/name_collisions.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/indirectnm_com/osek_can_com_factory.h"
#include "vedrin/osek/module_support.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

osek_can_com_api_factory::osek_can_com_api_factory(const std::shared_ptr<osek_sg_factory>& main)
    : osek_sub_factory(main) {}

const builder_list& osek_can_com_api_factory::spec_builders() const {
  // The same three types stand in the reference definition and object builder lists below, so a
  // new object type needs an entry in each of them.
  static const builder_list builders = {&spec_builder<oil_message>, &spec_builder<oil_ipdu>,
                                        &spec_builder<oil_networkmessage>};
  return builders;
}

const builder_list& osek_can_com_api_factory::ref_def_builders() const {
  static const builder_list builders = {&ref_def_builder<oil_message>, &ref_def_builder<oil_ipdu>,
                                        &ref_def_builder<oil_networkmessage>};
  return builders;
}

const builder_list& osek_can_com_api_factory::object_builders() const {
  static const builder_list builders = {&object_builder<oil_message>, &object_builder<oil_ipdu>,
                                        &object_builder<oil_networkmessage>};
  return builders;
}

std::shared_ptr<oil_cpu::ref_param> osek_can_com_api_factory::create_ref_param(
    const std::string& keyword) const {
  // The shared helper also covers CANCOM, a type whose builders belong to the can_com factory.
  return make_com_ref_param(keyword);
}

const checker_list& osek_can_com_api_factory::checkers() const {
  static const checker_list list = {&number_message_objects, &check_ipdus,
                                    &number_networkmessage_objects, &check_generated_names};
  return list;
}

// The reference is passed straight through, so com_lint_checks must return a list that outlives
// the call.
const checker_list& osek_can_com_api_factory::lint_checks() const { return com_lint_checks(); }

bool osek_can_com_api_factory::is_enabled(std::string&) const {
  // Either option is enough. The string argument is unnamed and stays as the caller passed it.
  return any_option(options(), {"-indirectnm_canmw", "-indirectnm_cancom"});
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
