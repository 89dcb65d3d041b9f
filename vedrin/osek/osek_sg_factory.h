// The main factory, one per run: it creates the lexer, the parser, the model
// root and the standard attribute types, keeps the module factories by key
// and merges their builder lists and checkers in key order.
#ifndef VEDRIN_OSEK_OSEK_SG_FACTORY_H
#define VEDRIN_OSEK_OSEK_SG_FACTORY_H

#include <map>
#include <memory>
#include <string>

#include "vedrin/factory.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_element.h"
#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace syntax {
class separator;
}
namespace osek {

class oil_parser;
class oil_data;

class osek_sg_factory : public factory {
 public:
  explicit osek_sg_factory(const run_context& context);

  // Each creator is defined beside the class it creates (oil_syntax.cpp,
  // oil_parser.cpp, oil_data.cpp, standard_attribute_types.cpp).
  std::shared_ptr<oil_parser> create_parser() const;
  std::shared_ptr<oil_data> create_oil_data() const;

  // The attribute definitions of the ten standard types: the main factory's
  // only list of its own, and the only attribute definitions there are
  // (a module brings object types, references and objects, no attribute types).
  const builder_list& own_attr_def_builders() const;

  // A new parameter for a definition: an attribute value, else a module's
  // reference; linked to the definition (which must outlive it), with the
  // default when single-valued.
  std::shared_ptr<oil_cpu::parameter> create_param(const oil_implementation::def& definition) const;

  // Merges the module's lists after those of the modules already present.
  void register_module(const std::string& key, const std::shared_ptr<osek_sub_factory>& module);
  const std::map<std::string, std::shared_ptr<osek_sub_factory>>& modules() const {
    return modules_;
  }
  std::shared_ptr<osek_sub_factory> find_module(const std::string& key) const;

  // The merged lists (the attribute definitions are the main factory's own,
  // set at the first registration).
  const builder_list& spec_builders() const { return spec_builders_; }
  const builder_list& attr_def_builders() const { return attr_def_builders_; }
  const builder_list& ref_def_builders() const { return ref_def_builders_; }
  const builder_list& object_builders() const { return object_builders_; }
  const checker_list& checkers() const { return checkers_; }

  // The invocation as shown in file banners.
  const std::string& command_line() const { return context().invocation; }

 private:
  std::map<std::string, std::shared_ptr<osek_sub_factory>> modules_;
  builder_list spec_builders_, attr_def_builders_, ref_def_builders_, object_builders_;
  checker_list checkers_;
};

// The factory of the current run, through which writers and modules reach
// the options and the registered modules. Empty outside a run.
std::shared_ptr<osek_sg_factory>& current_factory();
// Shorthand for current_factory()->options(). REQUIRES: a current factory.
const cmdline::option_array& current_options();

}  // namespace osek
}  // namespace vedrin

#endif
