// ENUM definitions and values, with their nested parameters.
#include "vedrin/osek/oil_enum.h"

#include <typeinfo>

#include "vedrin/front_end_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/model_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/osek/parameter_matching.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

// enumerator = [name, nested_definitions, description]
// nested_definitions = [{, attributes, }] | []
void oil_enum::def::enumerator_spec::parse(const syntax::tree_array& clause) {
  set_name(clause_token(clause, 0).text());
  const syntax::tree_array& nested = clause_array(clause, 1);
  list_.clear();
  if (!nested.empty()) parse_children(clause_array(nested, 1));
  parse_description(clause_array(clause, 2));
}

// enumeration = [ "[", enumerators, "]" ]
// enumerators = enumerator "," enumerators | enumerator
void oil_enum::def::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_implementation::attr_def::parse(clause);
  set_name(clause_token(clause_array(clause, 3), 0).text());
  enumerators_.clear();
  const syntax::tree_array& enumeration = clause_array(clause, 2);
  for_each_list_item(clause_array(enumeration, 1), [&](const syntax::tree_node& item) {
    auto enumerator = make_element<enumerator_spec>(elements_of(*this));
    enumerators_.push_back(enumerator);
    enumerator->set_position(first_token_position(item));
    enumerator->build(this, item);
    if (!root()->register_element(enumerator)) {
      error_at(diagnostics, enumerator->position(),
               message("redefinition of `%1%'") % enumerator->name());
    }
  });
}

const oil_enum::def::enumerator_spec* oil_enum::def::find_enumerator(std::string_view name) const {
  for (const auto& e : enumerators_) {
    if (e->name() == name) return e.get();
  }
  return nullptr;
}

bool oil_enum::def::check_value(const syntax::token& value) const {
  return find_enumerator(value.value()) != nullptr;
}

std::vector<std::string> oil_enum::def::value_words() const {
  std::vector<std::string> words;
  for (const auto& e : enumerators_) words.push_back(e->name());
  return words;
}

std::string oil_enum::def::allowed_values() const {
  return (message("one of %1%") % name_list(value_words())).str(diagnostics_of(*this));
}

void oil_enum::enum_parameter::parse(const syntax::tree_array& clause) {
  // The enumerator was found by this name: the list shows the enumerator's.
  if (enumerator_) {
    set_shared_name(enumerator_->name());
  } else {
    set_name(clause_token(clause, 0).text());
  }
  // A value written without braces is matched against no given parameter,
  // so its nested definitions still supply their defaults and a required
  // one is reported as missing.
  static const syntax::tree_array no_parameters;
  parse_children(clause.size() == 4 ? clause_array(clause, 2) : no_parameters);
}

// Nested parameters are always matched: under an enumerator without
// definitions every one of them is an undefined attribute.
void oil_enum::enum_parameter::parse_list(const syntax::tree_array& clause, element_list& list) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  if (enumerator_) {
    match_parameters(diagnostics, *this, clause, *enumerator_, list);
  } else {
    match_parameters(diagnostics, *this, clause, element_list(), list);
  }
}

void oil_enum::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_cpu::attr_param::parse(clause);
  nested_.reset();
  const syntax::token& t = parameter_value_token(clause);
  if (t.value() == "AUTO") return;
  const syntax::tree_array& value = parameter_value_clause(clause);
  if (!syntax::get_token(value[0]) || t.kind != oil_syntax::identifier) {
    error_at(diagnostics, t.position, message("invalid attribute value `%1%'") % t.value(), [&] {
      if (parent()) note_allowed_value(diagnostics, t.position, *this, *parent(), nullptr);
    });
  }
  // The definition is an oil_enum::def itself but for a module's own kind
  // of ENUM: the type compare answers the usual case without the class
  // walk of a dynamic_cast, made for every ENUM value.
  const oil_implementation::def* d = definition();
  const def* enum_definition =
      d && typeid(*d) == typeid(def) ? static_cast<const def*>(d) : dynamic_cast<const def*>(d);
  const def::enumerator_spec* enumerator =
      enum_definition ? enum_definition->find_enumerator(t.value()) : nullptr;
  // Most enumerators carry no definitions and most values no braces: such
  // a value has no nested parameters and nothing in them to report, so it
  // needs no list.
  if (enumerator && enumerator->child_count() == 0 && value.size() != 4) return;
  nested_ = make_owned_element<enum_parameter>(elements_of(*this));
  nested_->set_enumerator(enumerator);
  nested_->set_position(t.position);
  nested_->build(this, clause[2]);
}

const oil_element_list* oil_enum::sub_parameters() const {
  return nested_ && nested_->child_count() > 0 ? nested_.get() : nullptr;
}

}  // namespace osek
}  // namespace vedrin
