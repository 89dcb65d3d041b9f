// The merged lists of the installed modules, in key order: a clause is
// offered to the builders of every installed module (a run's IMPLEMENTATION
// may define types of modules it does not select), its checks run whether
// or not the module is selected.
#include "vedrin/osek/model_context.h"

#include <algorithm>
#include <cstring>
#include <sstream>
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

namespace {

// Whether implementation.oil holds a line of any of `modules` for a run
// given `word` alone.
bool writes_implementation(const std::vector<const module_descriptor*>& modules, const char* word) {
  cmdline::option_array alone;
  alone.add(word, std::string());
  for (const module_descriptor* module : modules) {
    if (module->write_implementation) {
      std::ostringstream text;
      text.exceptions(std::ios::badbit);  // a failed allocation is no empty text
      module->write_implementation(text, alone);
      if (!text.str().empty()) return true;
    } else if (module->implementation_file && selects(alone, *module)) {
      return true;
    }
  }
  return false;
}

}  // namespace

model_context::model_context(const run_context& run,
                             const std::vector<const module_descriptor*>& installed,
                             const std::vector<const module_descriptor*>* known)
    : run(run),
      options(run.options),
      diagnostics(run.diagnostics),
      modules(installed),
      attr_def_builders(standard_attr_def_builders()) {
  const std::vector<const module_descriptor*>& known_modules = known ? *known : installed;
  for (const module_descriptor* module : known_modules) {
    for (const object_type& type : module->object_types) {
      keywords.object_types.push_back(type.keyword);
      keywords.reference_types.push_back(type.reference_keyword);
      known_types.push_back(&type);
    }
    for (const char* word : module->option_words) {
      if (writes_implementation(known_modules, word)) module_options.push_back(word);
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

model_context::model_context(const model_context& like, const run_diagnostics& diagnostics)
    : run(like.run),
      options(like.options),
      diagnostics(diagnostics),
      modules(like.modules),
      selected_modules(like.selected_modules),
      spec_builders(like.spec_builders),
      attr_def_builders(like.attr_def_builders),
      ref_def_builders(like.ref_def_builders),
      object_builders(like.object_builders),
      checks(like.checks),
      keywords(like.keywords),
      known_types(like.known_types),
      module_options(like.module_options),
      given_(like.given_) {}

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

bool lists(row_list<const char*> keywords, const std::string& keyword) {
  for (const char* listed : keywords) {
    if (keyword == listed) return true;
  }
  return false;
}

// The checks that meet an object of type `keyword`, in order: its own
// module's (what the object says of itself), then, in key order, those of
// the modules that also check that type (what another module reads of it),
// so that of two faults of one object its own is reported.
std::vector<object_check> checks_of_type(const model_context& context, const std::string& keyword) {
  std::vector<object_check> checks;
  for (const module_descriptor* module : context.modules) {
    for (const object_type& type : module->object_types) {
      if (keyword == type.keyword && module->check_object) checks.push_back(module->check_object);
    }
  }
  for (const module_descriptor* module : context.modules) {
    if (module->check_object && lists(module->also_checked, keyword)) {
      checks.push_back(module->check_object);
    }
  }
  return checks;
}

// Every object in declaration order meets the checks of its type.
void check_in_round(const oil_data& model, check_round round) {
  const model_context* context = model.context();
  if (!context) return;
  // The checks by object type: the few types are met again and again.
  std::vector<std::pair<const oil_implementation::spec*, std::vector<object_check>>> by_type;
  for (const element_ptr& element : cpu_objects(model)) {
    const auto& object = static_cast<const oil_cpu::object&>(*element);
    const oil_implementation::spec* spec = object.spec().get();
    auto known = std::find_if(by_type.begin(), by_type.end(),
                              [&](const auto& entry) { return entry.first == spec; });
    if (known == by_type.end()) {
      known = by_type.emplace(by_type.end(), spec, checks_of_type(*context, object.type_keyword()));
    }
    for (object_check check : known->second) check(object, round, *context);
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
