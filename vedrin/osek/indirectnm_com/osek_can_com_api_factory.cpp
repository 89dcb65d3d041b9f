#include "vedrin/osek/indirectnm_com/osek_can_com_api_factory.h"

#include <ostream>
#include <vector>

#include "vedrin/osek/indirectnm_com/can_com_api_text.h"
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

namespace {
const char module_key[] = "can_api";
}

osek_can_com_api_def::osek_can_com_api_def(const std::string& header_path)
    : osek_kernel_id_base(module_key, header_path) {}

osek_can_com_api_cfg::osek_can_com_api_cfg(const std::string& source_path,
                                           const std::string& header_path)
    : osek_kernel_cfg_base(module_key, source_path, header_path) {}

void osek_can_com_api_cfg::write_includes(std::ostream& out) {
  out << "#include \"can_cmn.h\"\n#include \"can_com_def.h\"\n#include \"can_com_api.h\"\n";
}

namespace {

void write_header(const kernel_id& writer, std::ostream& out) {
  std::vector<const oil_ipdu::idb*> ipdus;
  if (const kernel_id::id_list* records = writer.id_numbers("IPDU")) {
    for (const auto& record : *records) {
      if (auto* ipdu = dynamic_cast<const oil_ipdu::idb*>(record.get())) ipdus.push_back(ipdu);
    }
  }
  write_api_header(ipdus, out);
}

void write_source(const kernel_cfg&, std::ostream& out) { write_api_source(out); }

}  // namespace

osek_can_com_api_factory::osek_can_com_api_factory(const std::shared_ptr<osek_sg_factory>& main)
    : osek_sub_factory(main) {}

std::string osek_can_com_api_factory::def_file_name() const {
  return module_file_name("-indirectnm_canmw", "can_com_api.h");
}

std::string osek_can_com_api_factory::table_file_name() const {
  return module_file_name("-indirectnm_canmw", "can_com_api.c");
}

std::shared_ptr<osek_kernel_id_base> osek_can_com_api_factory::create_def_writer(
    const std::string& header) {
  return std::make_shared<osek_can_com_api_def>(header);
}

std::shared_ptr<osek_kernel_cfg_base> osek_can_com_api_factory::create_table_writer(
    const std::string& source, const std::string& header) {
  return std::make_shared<osek_can_com_api_cfg>(source, header);
}

std::shared_ptr<const kernel_cfg_function_list> osek_can_com_api_factory::kernel_cfg_functions()
    const {
  static const auto functions =
      std::make_shared<const kernel_cfg_function_list>(kernel_cfg_function_list{&write_source});
  return functions;
}

std::shared_ptr<const kernel_id_function_list> osek_can_com_api_factory::kernel_id_functions()
    const {
  static const auto functions = std::make_shared<const kernel_id_function_list>(
      kernel_id_function_list{&write_header});
  return functions;
}

const builder_list& osek_can_com_api_factory::spec_builders() const {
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
  return make_com_ref_param(keyword);
}

const checker_list& osek_can_com_api_factory::checkers() const {
  static const checker_list list = {&number_message_objects, &check_ipdus,
                                    &number_networkmessage_objects, &check_generated_names};
  return list;
}

const checker_list& osek_can_com_api_factory::lint_checks() const { return com_lint_checks(); }

bool osek_can_com_api_factory::is_enabled(std::string&) const {
  return any_option(options(), {"-indirectnm_canmw", "-indirectnm_cancom"});
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
