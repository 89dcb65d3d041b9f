#include "vedrin/osek/indirectnm_com/osek_can_com_factory.h"

#include <iostream>
#include <ostream>

#include "vedrin/cfg_base.h"
#include "vedrin/osek/indirectnm_com/com_files.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/module_support.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// A text made whole in memory, saved as every generated file is.
class prepared_file : public cfg_base {
 public:
  prepared_file(const std::string& path, const std::string& text)
      : cfg_base("can_com", path), text_(text) {}
  void write(std::ostream& out) override { out << text_; }
  void write_body(std::ostream&) override {}
  void write_header(std::ostream&) override {}

 private:
  const std::string& text_;
};

}  // namespace

// The four types are those of both COM factories, which is why one helper can answer both
// create_ref_param methods. A further COM object type has to be added to this list before either
// factory can refer to it.
std::shared_ptr<oil_cpu::ref_param> make_com_ref_param(const std::string& keyword) {
  return make_ref_param<oil_cancom, oil_ipdu, oil_message, oil_networkmessage>(keyword);
}

osek_can_com_factory::osek_can_com_factory(const std::shared_ptr<osek_sg_factory>& main)
    : osek_sub_factory(main) {}

const builder_list& osek_can_com_factory::spec_builders() const {
  // CANCOM is the only type built here. The IPDU objects that the tables need are built through
  // the can_api factory.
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
  // The can_api factory tests the same two options. Since the tables here read its IPDU objects,
  // the two conditions have to change together.
  return any_option(options(), {"-indirectnm_canmw", "-indirectnm_cancom"});
}

void osek_can_com_factory::generate(const oil_data& root) {
  com_file_paths paths;
  paths.api_header = module_file_name("-indirectnm_canmw", "can_com_api.h");
  paths.api_source = module_file_name("-indirectnm_canmw", "can_com_api.c");
  paths.def_header = module_file_name("-indirectnm_canmw", "can_com_def.h");
  paths.table_source = module_file_name("-indirectnm_canmw", "can_com_table.c");
  if (options().has("-dbc")) paths.database = output_path(dbc_file_name);
  const com_output output = make_com_output(root, paths, options().has("-layout"));
  for (const com_file& file : output.files) prepared_file(file.path, file.text).save();
  if (!output.standard_output.empty()) {
    std::cout << output.standard_output;
    std::cout.flush();
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
