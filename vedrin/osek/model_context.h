// What the model builder and the modules are handed for one run: the run's
// context and the installed modules, with the lists the builder reads for
// every clause merged once from the modules' rows. Made by the run and passed
// by reference; the model keeps a pointer to it while it is built and read.
#ifndef VEDRIN_OSEK_MODEL_CONTEXT_H
#define VEDRIN_OSEK_MODEL_CONTEXT_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vedrin/osek/module_descriptor.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_element.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/run_context.h"

namespace vedrin {
namespace osek {

struct model_context {
  // `installed` in any order; the context keeps them in key order. `run`
  // must outlive the context. The lexer's keywords and the notes' defining
  // options are those of the `known` modules (by default `installed`): a
  // test's model may build fewer types than the program knows.
  model_context(const run_context& run, const std::vector<const module_descriptor*>& installed,
                const std::vector<const module_descriptor*>* known = nullptr);
  // The context `like` with other diagnostics: for a build that holds back
  // what it says (model_build.h). `diagnostics` must outlive it. (A member
  // added below is copied there too.)
  model_context(const model_context& like, const run_diagnostics& diagnostics);

  const run_context& run;
  const cmdline::option_array& options;  // run.options
  const run_diagnostics& diagnostics;    // run.diagnostics, unless held back

  // Every installed module, in key order: the order of generation and of
  // the merged lists below.
  std::vector<const module_descriptor*> modules;
  // The modules the options select, in key order.
  std::vector<const module_descriptor*> selected_modules;

  builder_list spec_builders;
  builder_list attr_def_builders;  // the standard attribute types
  builder_list ref_def_builders;
  builder_list object_builders;
  std::vector<model_check> checks;
  // The object and reference type keywords of the known modules, in the
  // order given.
  oil_syntax::module_keywords keywords;
  // The object types of the known modules, in the order given.
  std::vector<const object_type*> known_types;
  // The options of the known modules that make implementation.oil include
  // definition files, in the order given (their output switches write
  // nothing there): the notes name them as the module options.
  std::vector<std::string> module_options;

  bool selected(const module_descriptor& module) const;
  // The first object type, in key order, with that reference keyword, or null.
  const object_type* referenced_type(const std::string& reference_keyword) const;
  // The known object type named `keyword`, or null.
  const object_type* object_type_named(const std::string& keyword) const;
  bool any_selected() const { return !selected_modules.empty(); }
  // Whether any of the options is given. Asked for every reference of the
  // model with one of a few static lists, so the answer is kept per list.
  bool any_given(row_list<const char*> options) const;

 private:
  mutable std::vector<std::pair<const char* const*, bool>> given_;
};

// The checks of every object against the rest of the complete model, in
// two rounds over the objects in declaration order, each run once per
// model: first what the headers say of each object, then what the tables
// say. A module that generates asks for the first round before it makes
// its header and for the second before its source, so that of two faults
// of different modules the earlier declared one is reported, and a fault
// of what a header holds before one of a table.
void check_objects_for_headers(const oil_data& model);
void check_objects_for_tables(const oil_data& model);

// The context of the model the element belongs to.
// REQUIRES: the element is placed in a model made with a context.
const model_context& context_of(const oil_element& element);

// The diagnostics of the run whose model the element belongs to.
inline const run_diagnostics& diagnostics_of(const oil_element& element) {
  return context_of(element).diagnostics;
}

// A new parameter for a definition, made in `arena`: an attribute value,
// else a module's reference; linked to the definition (which must outlive
// it), with no value yet (matching gives the default to one left out).
// Null for a type no one makes.
std::shared_ptr<oil_cpu::parameter> new_parameter(const model_context& context, element_arena& arena,
                                                  const oil_implementation::def& definition);

// The attribute definition builders of the ten standard types, the only
// attribute definitions there are (modules bring object types, references
// and objects, no attribute types).
const builder_list& standard_attr_def_builders();

}  // namespace osek
}  // namespace vedrin

#endif
