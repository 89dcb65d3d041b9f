// The IMPLEMENTATION section: object type definitions (spec) and their
// attribute and reference definitions. Elements are created through the
// builder lists of the model's context, so the modules decide which object
// and reference types exist; the attribute types are the ten standard ones.
#include "vedrin/osek/oil_implementation.h"

#include <ostream>

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// Expects an element that has already been built, because the message takes its name and position.
// `error_at` does not return, so a refused element ends the parse at the first duplicate.
void register_or_report(const run_diagnostics& diagnostics, oil_element& owner,
                        const element_ptr& element) {
  if (!owner.root()->register_element(element)) {
    error_at(diagnostics, element->position(), message("redefinition of `%1%'") % element->name());
  }
}

// A definition no builder accepts has a keyword the lexer knows but no
// active module serves.
[[noreturn]] void report_unknown(const run_diagnostics& diagnostics, const char* text,
                                 const syntax::tree_node& node) {
  // A node without any token gives null here; the message then carries an empty position and an
  // empty keyword.
  const syntax::token* keyword = first_token(node);
  error_at(diagnostics, keyword ? keyword->position : source_position(),
           message(text) % (keyword ? keyword->value() : std::string()));
}

}  // namespace

// REQUIRES: the implementation_section clause
// [IMPLEMENTATION, name, {, definitions, }, description, ;].
void oil_implementation::parse(const syntax::tree_array& clause) {
  set_name(clause_token(clause, 1).text());
  parse_children(clause_array(clause, 3));
  parse_description(clause_array(clause, 5));
}

// object_definitions = object_definition object_definitions | object_definition
void oil_implementation::parse_list(const syntax::tree_array& clause, element_list& list) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  const builder_list& builders = context_of(*this).spec_builders;
  for_each_list_item(clause, [&](const syntax::tree_node& item) {
    element_ptr spec = make_by_builders(item, builders, elements_of(*this));
    // `report_unknown` never returns, so the null `spec` is not dereferenced below.
    if (!spec) report_unknown(diagnostics, "unknown object type `%1%'", item);
    // Building comes before registration because `parse` sets the name that a redefinition is
    // reported under.
    spec->build(this, item);
    list.push_back(spec);
    register_or_report(diagnostics, *this, spec);
  });
}

// REQUIRES: the object_definition clause [type, {, attributes, }, description, ;].
void oil_implementation::spec::parse(const syntax::tree_array& clause) {
  // The type keyword doubles as the element's name, so a spec refused as a redefinition is
  // reported by its object type.
  set_name(clause_token(clause, 0).text());
  parse_children(clause_array(clause, 2));
  parse_description(clause_array(clause, 4));
}

void oil_implementation::spec::dump(std::ostream& out) const {
  out << "+--[" << name() << "]\n";
  oil_element_list::dump(out);
}

// attribute_definitions = attribute_item attribute_definitions | attribute_item | <empty>
// attribute_item = [attribute_definition] | [reference_definition]
void oil_implementation::spec::parse_list(const syntax::tree_array& clause, element_list& list) {
  const model_context& context = context_of(*this);
  const run_diagnostics& diagnostics = context.diagnostics;
  for_each_list_item(clause, [&](const syntax::tree_node& item) {
    const syntax::tree_array& wrapper = node_array(item);
    // The grammar wraps each definition in an array of its own, so an empty wrapper is a broken
    // clause shape, not a user's mistake.
    if (wrapper.empty()) fail_internal("spec::parse_list");
    const syntax::tree_node& definition_node = wrapper[0];
    // Attribute builders are asked first; the reference builders see only what these decline, and
    // a definition that neither takes is reported as unknown.
    element_ptr definition =
        make_by_builders(definition_node, context.attr_def_builders, elements_of(*this));
    if (definition) {
      definition->build(this, definition_node);
      auto attribute = std::dynamic_pointer_cast<attr_def>(definition);
      if (!attribute) fail_internal("spec::parse_list");
      // The default can be checked only after `build`: a typed definition such as `oil_integer`
      // reads its range after `attr_def::parse` has stored the default. With the list 1, 2, 3 and
      // a default of 5, `check_value` answers false and 5 is reported. NO_DEFAULT leaves no token
      // to check, and AUTO must be skipped because an integer type would refuse it as a number.
      if (!attribute->no_default() && attribute->default_value() != "AUTO" &&
          !attribute->check_value(attribute->default_token())) {
        // `default_token` returns by value; binding it to a const reference keeps the token alive
        // to the end of the block, while its text views the string held by `attribute`.
        const syntax::token& value = attribute->default_token();
        error_at(diagnostics, value.position, message("`%1%' is out of range") % value.value());
      }
    } else {
      definition = make_by_builders(definition_node, context.ref_def_builders, elements_of(*this));
      if (!definition) report_unknown(diagnostics, "unknown attribute type `%1%'", definition_node);
      if (!std::dynamic_pointer_cast<ref_def>(definition)) fail_internal("spec::parse_list");
      definition->build(this, definition_node);
    }
    list.push_back(definition);
    register_or_report(diagnostics, *this, definition);
  });
}

// Walks the ancestors, starting at the parent, so the definition's own flag plays no part. An
// enclosing definition must have set its flag before its nested definitions are parsed.
bool oil_implementation::def::inside_multiple_def() const {
  for (const oil_element* e = parent(); e; e = e->parent()) {
    // Specs and other elements are in the chain too, so the kind has to be tested before the cast
    // to `def`.
    const bool is_def = e->kind() == element_kind::attribute_definition ||
                        e->kind() == element_kind::reference_definition;
    if (is_def && static_cast<const def*>(e)->multiple()) return true;
  }
  return false;
}

// The typed forms have 7 or 8 children; the common parts are read from both
// ends: [type, with_auto, (range,) name, multiple, default, description, ;].
void oil_implementation::attr_def::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  const std::size_t n = clause.size();
  // Seven children are the form without a range. Counted from the end, multiple, default and
  // description are at 3, 4 and 5 there, and at 4, 5 and 6 when a range makes it eight.
  if (n < 7) fail_internal("attr_def::parse");
  with_auto_ = !clause_array(clause, 1).empty();
  const syntax::tree_array& default_clause = clause_array(clause, n - 3);
  no_default_ = true;
  default_value_.clear();
  if (!default_clause.empty()) {
    // Integer defaults nest the number one level deeper: [=, [number]].
    const syntax::token* value = default_clause.size() > 1 ? syntax::get_token(default_clause[1])
                                                           : nullptr;
    if (!value) value = &clause_token(clause_array(default_clause, 1), 0);
    // A written NO_DEFAULT leaves the same state as a missing default clause: `no_default_` stays
    // true and the text empty.
    if (value->value() != "NO_DEFAULT") {
      no_default_ = false;
      default_value_ = value->value();
      default_token_ = *value;
      // Relies on `with_auto_` having been read from this clause above.
      if (value->value() == "AUTO" && !with_auto_) {
        error_at(diagnostics, value->position,
                 message("cannot specify `AUTO' without `WITH_AUTO'"));
      }
    }
  }
  // Multiplicity is inherited: a definition nested in a multiple one counts as multiple even
  // without brackets of its own.
  set_multiple(!clause_array(clause, n - 4).empty() || inside_multiple_def());
  parse_description(clause_array(clause, n - 2));
}

void oil_implementation::attr_def::dump(std::ostream& out) const {
  out << "   +--[" << name() << "] : " << type_name();
  if (with_auto_) out << " WITH_AUTO";
  if (multiple()) out << " []";
  // A missing default is also printed as NO_DEFAULT, while a default whose text is empty prints
  // nothing.
  if (no_default_) {
    out << " = NO_DEFAULT";
  } else if (!default_value_.empty()) {
    out << " = " << default_value_;
  }
  out << '\n';
}

// REQUIRES: the reference_definition clause [type, [name], multiple, description, ;].
void oil_implementation::ref_def::parse(const syntax::tree_array& clause) {
  set_name(clause_token(clause_array(clause, 1), 0).text());
  set_multiple(!clause_array(clause, 2).empty() || inside_multiple_def());
  parse_description(clause_array(clause, 3));
}

std::string oil_implementation::ref_def::allowed_values() const {
  // The view from `referenced_object_type` points into the temporary string of `type_name`, which
  // lives only until the end of this full expression, so the text must be formatted within it.
  return (message("the name of an object of type %1%") % referenced_object_type(type_name()))
      .str(diagnostics_of(*this));
}

std::string_view referenced_object_type(std::string_view reference_type) {
  constexpr std::string_view suffix = "_TYPE";
  // For IPDU_TYPE, nine characters, the last five match and the first four are returned. The size
  // test keeps `substr` from starting before the text, and a bare "_TYPE" comes back whole instead
  // of empty.
  if (reference_type.size() <= suffix.size() ||
      reference_type.substr(reference_type.size() - suffix.size()) != suffix) {
    return reference_type;
  }
  return reference_type.substr(0, reference_type.size() - suffix.size());
}

void oil_implementation::ref_def::dump(std::ostream& out) const {
  out << "   +--[" << name() << "] : " << type_name();
  if (multiple()) out << " []";
  out << '\n';
}

}  // namespace osek
}  // namespace vedrin
