// The CPU section, its objects and their parameters. Objects are created by
// the modules' builders and checked against their object type definition;
// references are collected while parameters are built and resolved once
// every object exists and the model checkers have run.
#include "vedrin/osek/oil_cpu.h"

#include <ostream>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/os_level.h"
#include "vedrin/osek/parameter_matching.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

// ---- oil_cpu ----

// REQUIRES: the cpu_section clause [CPU, name, {, objects, }, description, ;].
void oil_cpu::parse(const syntax::tree_array& clause) {
  set_name(clause_token(clause, 1).text());
  parse_children(clause_array(clause, 3));
  parse_description(clause_array(clause, 5));
}

// objects = object_item objects | object_item | <empty>
void oil_cpu::parse_list(const syntax::tree_array& clause, element_list& list) {
  for_each_list_item(clause, [&](const syntax::tree_node& item) { enter_object(item, list); });
  finish_objects(list);
}

// head = [CPU, name, {]
void oil_cpu::begin(const syntax::tree_array& head) {
  set_name(clause_token(head, 1).text());
  list_.clear();
}

void oil_cpu::add_object(const syntax::tree_node& item) { enter_object(item, list_); }

// Nothing reads the object's clauses again: the object copies what it keeps.
void oil_cpu::enter_object(const syntax::tree_node& item, element_list& list) {
  std::shared_ptr<object> added = create_object(item);
  list.push_back(added);
  root()->register_element(added);
}

// tail = [}, description, ;]
void oil_cpu::end(const syntax::tree_array& tail) {
  finish_objects(list_);
  parse_description(clause_array(tail, 1));
}

void oil_cpu::finish_objects(element_list& list) {
  const model_context& context = context_of(*this);
  const run_diagnostics& diagnostics = context.diagnostics;
  if (context.options.has("-os=")) run_os_level(diagnostics, *this, list);
  for (model_check check : context.checks) check(list, context);
  check_all_references(diagnostics, list);
}

namespace {

std::shared_ptr<oil_implementation::spec> find_spec(const oil_data& root,
                                                    const syntax::token& keyword) {
  auto implementation = root.implementation();
  if (!implementation) return nullptr;
  element_ptr found = root.find_child(*implementation, keyword.text());
  if (!found || found->kind() != element_kind::object_type) return nullptr;
  return std::static_pointer_cast<oil_implementation::spec>(std::move(found));
}

// What the first of `builders` that accepts the clause makes, that builder
// in `chosen`; null when none does.
element_ptr make_by_first(const syntax::tree_array& clause, const builder_list& builders,
                          element_arena& arena, element_builder& chosen) {
  for (element_builder builder : builders) {
    if (element_ptr element = builder(clause, arena)) {
      chosen = builder;
      return element;
    }
  }
  return nullptr;
}

}  // namespace

// object_item = [header, {, parameters, }, description, ;] | [header, description, ;]
// header = [type, name]
std::shared_ptr<oil_cpu::object> oil_cpu::create_object(const syntax::tree_node& item) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  const syntax::tree_array& clause = node_array(item);
  const syntax::tree_array& header = clause_array(clause, 0);
  const syntax::token& keyword = clause_token(header, 0);
  const syntax::token& name = clause_token(header, 1);
  const type_seen* seen = seen_type(keyword);
  element_builder builder = seen ? seen->builder : nullptr;
  element_arena& arena = elements_of(*this);
  element_ptr made = builder ? builder(clause, arena) : nullptr;
  if (!made) made = make_by_first(clause, context_of(*this).object_builders, arena, builder);
  std::shared_ptr<object> created;
  if (as_object(made.get())) created = std::static_pointer_cast<object>(std::move(made));
  if (!created)
    error_at(diagnostics, keyword.position, message("unknown object type `%1%'") % keyword.value());
  // The grammar admits an object without braces, but an object always has
  // a parameter list to match against its definitions.
  if (clause.size() != 6) {
    error_at(diagnostics, keyword.position,
             message("object `%1%' has no parameter list") % name.value(), [&] {
               note_at(diagnostics, keyword.position,
                       message("write `{ }' after `%1%', even when every attribute takes "
                               "its default") %
                           quote_for_note(name.text()));
             });
  }
  std::shared_ptr<oil_implementation::spec> spec = seen ? seen->spec : find_spec(*root(), keyword);
  if (!spec) {
    error_at(diagnostics, keyword.position,
             message("object type `%1%' is not defined in IMPLEMENTATION") % keyword.value(), [&] {
               note_undefined_object_type(diagnostics, keyword.position,
                                          std::string(keyword.value()), *root());
             });
  }
  if (!seen) types_seen_.push_back({builder, spec});
  created->set_spec(std::move(spec));
  if (element_ptr first = root()->find_child(*this, name.text())) {
    error_at(diagnostics, created->position(), message("redefinition of `%1%'") % name.value(),
             [&] { note_first_definition(diagnostics, *first); });
  }
  created->build(this, item);
  return created;
}

// A section names a few object types, and their objects come in any order
// (an IPDU, its NETWORKMESSAGE, its MESSAGE, the next IPDU): each type's
// builder is found in the modules' list and its definition in the model
// once, and the later objects of its keyword take both from here. A
// builder accepts an object by its keyword alone, and the IMPLEMENTATION
// section is complete before any object is made, so what a keyword found
// once is what it finds for every later object.
const oil_cpu::type_seen* oil_cpu::seen_type(const syntax::token& keyword) const {
  for (const type_seen& seen : types_seen_) {
    if (seen.spec->name() == keyword.value()) return &seen;
  }
  return nullptr;
}

void oil_cpu::add_reference(const std::shared_ptr<ref_param>& reference) {
  references_.push_back(reference);
  for (oil_element* e = reference->parent(); e; e = e->parent()) {
    if (object* holder = as_object(e)) {
      holder->set_holds_references();
      break;
    }
  }
}

const oil_cpu::ref_param* oil_cpu::reference_to(const std::string& object_name,
                                                std::size_t i) const {
  for (const std::shared_ptr<ref_param>& reference : references_) {
    if (reference->value_text() != object_name) continue;
    if (i == 0) return reference.get();
    --i;
  }
  return nullptr;
}

bool oil_cpu::has_reference_to(const std::string& object_name) const {
  return reference_to(object_name, 0) != nullptr;
}

oil_cpu* enclosing_cpu(const oil_element& element) {
  for (oil_element* e = element.parent(); e; e = e->parent()) {
    if (oil_cpu* cpu = as_cpu(e)) return cpu;
  }
  return nullptr;
}

// ---- object ----

// REQUIRES: the six-child object_item clause.
void oil_cpu::object::parse(const syntax::tree_array& clause) {
  own_name_ = clause_token(clause_array(clause, 0), 1).text();
  set_shared_name(own_name_);
  parse_description(clause_array(clause, 4));
  parse_children(clause_array(clause, 2));
}

void oil_cpu::object::dump(std::ostream& out) const { out << "        " << name() << '\n'; }

void oil_cpu::object::parse_list(const syntax::tree_array& clause, element_list& list) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  if (!spec_) fail_internal("object::parse_list");
  match_parameters(diagnostics, *this, clause, *spec_, list);
}

const std::string& oil_cpu::object::type_keyword() const {
  static const std::string none;
  return spec_ ? spec_->name() : none;
}

namespace {

// A reference must name an object, and one of the type it is declared
// with: the modules look their targets up by type and name, so a name of
// another type (a MESSAGE where the IPDU belongs) would make the signal
// drop out of its frame without a word.
void check_references(const run_diagnostics& diagnostics, const element_list& parameters) {
  for (const element_ptr& child : parameters) {
    const oil_cpu::ref_param* reference = as_reference(child.get());
    if (!reference || !reference->must_resolve()) continue;
    const oil_cpu::object* target = as_object(reference->target());
    if (!target) {
      error_at(diagnostics, reference->position(),
               message("object `%1%' is undefined") % reference->value_text(),
               [&] { note_unknown_reference(diagnostics, *reference); });
    }
    const oil_implementation::def* definition = reference->definition();
    if (!definition || !reference->parent()) continue;
    const std::string_view wanted = referenced_object_type(definition->type_keyword());
    if (target->type_keyword() == wanted) continue;
    error_at(diagnostics, reference->position(),
             message("`%1%' of %2% must name an object of type %3%, but `%4%' is of type %5%") %
                 reference->name() % container_text(*reference->parent()) % wanted %
                 quote_for_note(target->name()) % target->type_keyword(),
             [&] { note_reference_of_other_type(diagnostics, *reference); });
  }
}

// The references among the nested parameters of `value`, and further down.
void check_nested_references(const run_diagnostics& diagnostics, const oil_cpu::attr_param& value) {
  const oil_element_list* nested = value.sub_parameters();
  if (!nested) return;
  check_references(diagnostics, nested->children());
  for (const element_ptr& child : nested->children()) {
    if (const oil_cpu::attr_param* nested_value = as_value(child.get())) {
      check_nested_references(diagnostics, *nested_value);
    }
  }
}

}  // namespace

// Object by object in declaration order, each object's own parameters
// before the nested ones: the first reference without a target is the one
// reported. An object that holds no reference (most of them, and the
// largest) is not walked.
void oil_cpu::check_all_references(const run_diagnostics& diagnostics,
                                   const element_list& objects) {
  for (const element_ptr& child : objects) {
    const object* o = as_object(child.get());
    if (!o || !o->holds_references()) continue;
    check_references(diagnostics, o->children());
    for (const element_ptr& parameter : o->children()) {
      if (const attr_param* value = as_value(parameter.get()))
        check_nested_references(diagnostics, *value);
    }
  }
}

// ---- parameters ----

// parameter = [[name], =, value, description, ;]; the parameter was created
// for this name, so only the position, the value and the description are read.
void oil_cpu::parameter::parse(const syntax::tree_array& clause) {
  const syntax::token& name_token = clause_token(clause_array(clause, 0), 0);
  set_position(name_token.position);
  const syntax::tree_array& value = parameter_value_clause(clause);
  if (value.empty()) fail_internal("parameter::parse");
  const syntax::token* t = syntax::get_token(value[0]);
  if (t && t->value() != "AUTO") value_text_ = t->value();
  // A number is no text of its own (the integer types convert it
  // themselves): a FLOAT or a reference written as a number has no value,
  // and must not pass for the default it replaces.
  if (!t) value_text_.clear();
  parse_description(clause_array(clause, 3));
}

// Every error about the value itself (AUTO where none is allowed, a value
// out of range, a number its type cannot hold) is explained by what the
// attribute takes; the nested parameters of the value are built later, in
// the typed parse, outside this scope.
// The run's diagnostics are looked up (a walk up to the model) only when
// there is something to say: every value of the input passes here.
void oil_cpu::attr_param::parse(const syntax::tree_array& clause) {
  parameter::parse(clause);
  const syntax::token& value = parameter_value_token(clause);
  const oil_implementation::attr_def* definition = attr_definition();
  if (!definition) fail_internal("attr_param::parse");
  // A try block rather than with_notes: every parameter passes here, and
  // the notes are made only on the way out of an error.
  try {
    if (value.value() == "AUTO") {
      if (!definition->with_auto()) {
        error_at(diagnostics_of(*this), value.position,
                 message("cannot specify `AUTO' without `WITH_AUTO'"));
      }
      is_auto_ = true;
      set_value_text(std::string());
      return;
    }
    is_auto_ = false;
    if (!accept_value(*definition, value)) {
      error_at(diagnostics_of(*this), value.position,
               message("`%1%' is out of range") % value.value());
    }
  } catch (const reporter::terminator&) {
    write_notes([&] {
      const std::string written = value.text();
      if (parent()) {
        note_allowed_value(diagnostics_of(*this), value.position, *this, *parent(), &written);
      }
    });
    throw;
  }
}

const oil_implementation::attr_def* oil_cpu::attr_param::attr_definition() const {
  const oil_implementation::def* d = definition();
  return d && d->is_attribute() ? static_cast<const oil_implementation::attr_def*>(d) : nullptr;
}

// Only a found target is kept: a module asking before the target object is
// built must not make the reference unresolvable for good.
oil_element* oil_cpu::ref_param::target() const {
  if (target_) return target_;
  const oil_cpu* cpu = enclosing_cpu(*this);
  if (!cpu || !root()) return nullptr;
  target_ = root()->find_child(*cpu, value_text()).get();
  return target_;
}

}  // namespace osek
}  // namespace vedrin
