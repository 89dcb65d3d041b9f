// The merged lists of the installed modules, in key order: a clause is
// offered to the builders of every installed module (a run's IMPLEMENTATION
// may define types of modules it does not select), its checks run whether
// or not the module is selected.
#include "vedrin/osek/model_context.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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
                             const std::vector<const module_descriptor*>& installed,
                             const std::vector<const module_descriptor*>* known)
    : run(run), options(run.options), modules(installed),
      attr_def_builders(standard_attr_def_builders()) {
  for (const module_descriptor* module : known ? *known : installed) {
    for (const object_type& type : module->object_types) {
      keywords.object_types.push_back(type.keyword);
      keywords.reference_types.push_back(type.reference_keyword);
      known_types.push_back(&type);
    }
  }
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

const object_type* model_context::object_type_named(const std::string& keyword) const {
  for (const object_type* type : known_types) {
    if (keyword == type->keyword) return type;
  }
  return nullptr;
}

namespace {

// The module that brings the object type `keyword`, or null.
const module_descriptor* module_of_type(const model_context& context, const std::string& keyword) {
  for (const module_descriptor* module : context.modules) {
    for (const object_type& type : module->object_types) {
      if (keyword == type.keyword) return module;
    }
  }
  return nullptr;
}

// Every object in declaration order meets the modules' checks of the round:
// first its own module's (what the object says of itself), then the others'
// in key order (what another module reads of it), so that of two faults of
// one object its own is reported.
void check_in_round(const oil_data& model, check_round round) {
  const model_context* context = model.context();
  if (!context) return;
  // The owner by object type: the few types are met again and again.
  std::vector<std::pair<const oil_implementation::spec*, const module_descriptor*>> owners;
  for (const element_ptr& element : cpu_objects(model)) {
    const auto& object = static_cast<const oil_cpu::object&>(*element);
    const oil_implementation::spec* spec = object.spec().get();
    auto known = std::find_if(owners.begin(), owners.end(),
                              [&](const auto& entry) { return entry.first == spec; });
    if (known == owners.end()) {
      known = owners.emplace(owners.end(), spec, module_of_type(*context, object.type_keyword()));
    }
    const module_descriptor* owner = known->second;
    if (owner && owner->check_object) owner->check_object(object, round, *context);
    for (const module_descriptor* module : context->modules) {
      if (module != owner && module->check_object) module->check_object(object, round, *context);
    }
  }
}

// Made once per model (oil_data::derived): a round runs on its first request.
struct header_round {
  explicit header_round(const oil_data& model) { check_in_round(model, check_round::headers); }
};
struct table_round {
  explicit table_round(const oil_data& model) { check_in_round(model, check_round::tables); }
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
