#include "vedrin/osek/indirectnm_com/osek_can_com_factory.h"

#include <iostream>
#include <ostream>
#include <vector>

#include "vedrin/osek/indirectnm_com/bus_load.h"
#include "vedrin/osek/indirectnm_com/can_com_dbc_writer.h"
#include "vedrin/osek/indirectnm_com/can_com_def_text.h"
#include "vedrin/osek/indirectnm_com/can_com_table_text.h"
#include "vedrin/osek/indirectnm_com/com_network.h"
#include "vedrin/osek/indirectnm_com/frame_picture.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/module_support.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {
const char module_key[] = "can_com";
}

osek_can_com_def::osek_can_com_def(const std::string& header_path)
    : osek_kernel_id_base(module_key, header_path) {}

osek_can_com_table_cfg::osek_can_com_table_cfg(const std::string& source_path,
                                               const std::string& header_path)
    : osek_kernel_cfg_base(module_key, source_path, header_path) {}

void osek_can_com_table_cfg::write_includes(std::ostream& out) {
  out << "#include \"can_cmn.h\"\n#include \"can_com_def.h\"\n#include \"can_com_ext.h\"\n";
}

std::shared_ptr<oil_cpu::ref_param> make_com_ref_param(const std::string& keyword) {
  return make_ref_param<oil_cancom, oil_ipdu, oil_message, oil_networkmessage>(keyword);
}

namespace {

void write_com_definitions(const kernel_id& writer, std::ostream& out) {
  std::vector<const oil_cancom::idb*> coms;
  if (const kernel_id::id_list* records = writer.id_numbers("CANCOM")) {
    for (const auto& record : *records) {
      if (auto* com = dynamic_cast<const oil_cancom::idb*>(record.get())) coms.push_back(com);
    }
  }
  write_can_com_definitions(coms, writer.id_numbers("CANNODE"), out);
}

void write_com_tables(const kernel_cfg& writer, std::ostream& out) {
  write_can_com_tables(writer.initial_blocks("IPDU"), writer.initial_blocks("CANNODE"), out);
}

}  // namespace

osek_can_com_factory::osek_can_com_factory(const std::shared_ptr<osek_sg_factory>& main)
    : osek_sub_factory(main) {}

std::string osek_can_com_factory::def_file_name() const {
  return module_file_name("-indirectnm_canmw", "can_com_def.h");
}

std::string osek_can_com_factory::table_file_name() const {
  return module_file_name("-indirectnm_canmw", "can_com_table.c");
}

std::shared_ptr<osek_kernel_id_base> osek_can_com_factory::create_def_writer(
    const std::string& header) {
  return std::make_shared<osek_can_com_def>(header);
}

std::shared_ptr<osek_kernel_cfg_base> osek_can_com_factory::create_table_writer(
    const std::string& source, const std::string& header) {
  return std::make_shared<osek_can_com_table_cfg>(source, header);
}

std::shared_ptr<const kernel_cfg_function_list> osek_can_com_factory::kernel_cfg_functions()
    const {
  static const auto functions = std::make_shared<const kernel_cfg_function_list>(
      kernel_cfg_function_list{&write_com_tables});
  return functions;
}

std::shared_ptr<const kernel_id_function_list> osek_can_com_factory::kernel_id_functions() const {
  static const auto functions =
      std::make_shared<const kernel_id_function_list>(kernel_id_function_list{&write_com_definitions});
  return functions;
}

const builder_list& osek_can_com_factory::spec_builders() const {
  static const builder_list builders = {&spec_builder<oil_cancom>};
  return builders;
}

const builder_list& osek_can_com_factory::ref_def_builders() const {
  static const builder_list builders = {&ref_def_builder<oil_cancom>};
  return builders;
}

const builder_list& osek_can_com_factory::object_builders() const {
  static const builder_list builders = {&object_builder<oil_cancom>};
  return builders;
}

std::shared_ptr<oil_cpu::ref_param> osek_can_com_factory::create_ref_param(
    const std::string& keyword) const {
  return make_com_ref_param(keyword);
}

const checker_list& osek_can_com_factory::checkers() const {
  static const checker_list list = {&number_cancom_objects};
  return list;
}

bool osek_can_com_factory::is_enabled(std::string&) const {
  return any_option(options(), {"-indirectnm_canmw", "-indirectnm_cancom"});
}

// The tables come first: their checks (the own node, the frames) have then
// passed before the database or a picture shows a frame.
void osek_can_com_factory::generate(const oil_data& root) {
  osek_sub_factory::generate(root);
  const bool dbc = options().has("-dbc");
  const bool layout = options().has("-layout");
  if (!dbc && !layout) return;
  const com_network network = collect_com_network(root);
  if (dbc) save_can_com_dbc(output_path(dbc_file_name), network);
  if (layout) {
    write_frame_pictures(network, std::cout);
    write_bus_load(network, std::cout);
    std::cout.flush();
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
