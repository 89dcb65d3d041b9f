// The merged lists of the installed modules, in key order: a clause is
// offered to the builders of every installed module (a run's IMPLEMENTATION
// may define types of modules it does not select), its checks run whether
// or not the module is selected.
#include "vedrin/osek/model_context.h"

#include <algorithm>
#include <cstring>

#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

bool selects(const cmdline::option_array& options, const module_descriptor& module) {
  for (const char* option : module.selected_by) {
    if (options.has(option)) return true;
  }
  return false;
}

model_context::model_context(const run_context& run,
                             const std::vector<const module_descriptor*>& installed)
    : run(run), options(run.options), modules(installed),
      attr_def_builders(standard_attr_def_builders()) {
  std::stable_sort(modules.begin(), modules.end(),
                   [](const module_descriptor* a, const module_descriptor* b) {
                     return std::strcmp(a->key, b->key) < 0;
                   });
  for (const module_descriptor* module : modules) {
    if (selects(options, *module)) selected_modules.push_back(module);
    for (const object_type& type : module->object_types) {
      spec_builders.push_back(type.spec_builder);
      ref_def_builders.push_back(type.ref_def_builder);
      object_builders.push_back(type.object_builder);
    }
    checks.insert(checks.end(), module->checks.begin(), module->checks.end());
  }
}

bool any_option_given(const oil_element& element, row_list<const char*> options) {
  return context_of(element).any_given(options);
}

bool model_context::any_given(row_list<const char*> list) const {
  for (const auto& known : given_) {
    if (known.first == list.items) return known.second;
  }
  bool given = false;
  for (const char* option : list) given = given || options.has(option);
  given_.emplace_back(list.items, given);
  return given;
}

bool model_context::selected(const module_descriptor& module) const {
  return std::find(selected_modules.begin(), selected_modules.end(), &module) !=
         selected_modules.end();
}

const object_type* model_context::referenced_type(const std::string& reference_keyword) const {
  for (const module_descriptor* module : modules) {
    for (const object_type& type : module->object_types) {
      if (reference_keyword == type.reference_keyword) return &type;
    }
  }
  return nullptr;
}

namespace {

// Every module's check of the object in the round, in key order.
void check_in_round(const oil_cpu::object& object, check_round round, const oil_data& model) {
  const model_context* context = model.context();
  if (!context) return;
  for (const module_descriptor* module : context->modules) {
    if (module->check_object) module->check_object(object, round, *context);
  }
}

// Made once per model (oil_data::derived): a round runs on its first request.
// An object checks itself first, then the modules' checks meet it.
struct header_round {
  explicit header_round(const oil_data& model) {
    for (const element_ptr& element : cpu_objects(model)) {
      const auto& object = static_cast<const oil_cpu::object&>(*element);
      object.check_for_headers();
      check_in_round(object, check_round::headers, model);
    }
  }
};
struct table_round {
  explicit table_round(const oil_data& model) {
    for (const element_ptr& element : cpu_objects(model)) {
      const auto& object = static_cast<const oil_cpu::object&>(*element);
      object.check_for_tables();
      check_in_round(object, check_round::tables, model);
    }
  }
};

}  // namespace

void check_objects_for_headers(const oil_data& model) { model.derived<header_round>(); }
void check_objects_for_tables(const oil_data& model) { model.derived<table_round>(); }

const model_context& context_of(const oil_element& element) {
  const oil_data* root = element.root();
  if (!root || !root->context()) fail_internal("element outside a model with a context");
  return *root->context();
}

}  // namespace osek
}  // namespace vedrin
