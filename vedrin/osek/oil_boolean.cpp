// BOOLEAN definitions and values, with their nested parameters.
#include "vedrin/osek/oil_boolean.h"

#include "vedrin/front_end_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/parameter_matching.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

void oil_boolean::def::boolean_spec::parse(const syntax::tree_array& clause) {
  list_.clear();
  if (!clause.empty()) parse_children(clause_array(clause, 1));
}

namespace {

// `node` is the nested_definitions clause, `description` the one after it.
// The TRUE or FALSE element is entered in the model's index, as an ENUM's enumerators are:
// the definitions nested in it are filed below it, and a path such as
// ".impl.CANDRV.USE.TRUE.SUB" is looked up one name after the other.
std::shared_ptr<oil_boolean::def::boolean_spec> make_boolean_spec(
    oil_boolean::def& owner, const char* name, const syntax::token& value,
    const syntax::tree_node& node, const syntax::tree_array& description) {
  auto spec = make_element<oil_boolean::def::boolean_spec>(elements_of(owner));
  spec->set_name(name);
  spec->set_position(value.position);
  spec->build(&owner, node);
  spec->parse_description(description);
  owner.root()->register_element(spec);  // TRUE and FALSE: never taken twice
  return spec;
}

}  // namespace

// values = [ "[", TRUE, sub, description, ",", FALSE, sub, description, "]" ] | []
void oil_boolean::def::parse(const syntax::tree_array& clause) {
  oil_implementation::attr_def::parse(clause);
  set_name(clause_token(clause_array(clause, 3), 0).text());
  const syntax::tree_array& values = clause_array(clause, 2);
  true_spec_.reset();
  false_spec_.reset();
  if (values.empty()) return;
  if (values.size() != 9) fail_internal("oil_boolean::def::parse");
  true_spec_ = make_boolean_spec(*this, "TRUE", clause_token(values, 1), values[2],
                                 clause_array(values, 3));
  false_spec_ = make_boolean_spec(*this, "FALSE", clause_token(values, 5), values[6],
                                  clause_array(values, 7));
}

bool oil_boolean::def::check_value(const syntax::token& value) const {
  return value.value() == "TRUE" || value.value() == "FALSE";
}

std::string oil_boolean::def::allowed_values() const {
  return (message("one of %1%") % name_list(value_words())).str(diagnostics_of(*this));
}

void oil_boolean::boolean_parameter::parse(const syntax::tree_array& clause) {
  // The value is TRUE or FALSE (oil_boolean::parse makes no list otherwise).
  static const std::string true_text = "TRUE", false_text = "FALSE";
  set_shared_name(clause_token(clause, 0).value() == true_text ? true_text : false_text);
  // A value written without braces is matched against no given parameter,
  // so its nested definitions still supply their defaults and a required
  // one is reported as missing.
  static const syntax::tree_array no_parameters;
  parse_children(clause.size() == 4 ? clause_array(clause, 2) : no_parameters);
}

// A definition without value list has no nested definitions to match
// against: the nested parameters are dropped.
void oil_boolean::boolean_parameter::parse_list(const syntax::tree_array& clause,
                                                element_list& list) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  auto value = dynamic_cast<const oil_boolean*>(parent());
  auto definition = value ? dynamic_cast<const def*>(value->definition()) : nullptr;
  if (!definition) fail_internal("boolean_parameter::parse_list");
  const auto& spec = name() == "TRUE" ? definition->true_spec() : definition->false_spec();
  if (spec) match_parameters(diagnostics, *this, clause, *spec, list);
}

void oil_boolean::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_cpu::attr_param::parse(clause);
  nested_.reset();
  const syntax::tree_array& value = parameter_value_clause(clause);
  const syntax::token* t = syntax::get_token(value[0]);
  if (t && (t->value() == "TRUE" || t->value() == "FALSE")) {
    nested_ = make_owned_element<boolean_parameter>(elements_of(*this));
    nested_->set_position(t->position);
    nested_->build(this, clause[2]);
  } else if (!t || t->value() != "AUTO") {
    const syntax::token& shown = parameter_value_token(clause);
    error_at(diagnostics, shown.position, message("invalid attribute value `%1%'") % shown.value());
  }
}

const oil_element_list* oil_boolean::sub_parameters() const {
  return nested_ && nested_->child_count() > 0 ? nested_.get() : nullptr;
}

}  // namespace osek
}  // namespace vedrin
