// Matching the parameters written for an object (or for a nested BOOLEAN or
// ENUM value) against the parameters made for its definitions. Each
// definition has a slot: the parameter made for it first, then one more for
// every repetition, so repeated values of a multiple attribute keep their
// source order even when other attributes are written between them.
#include <string>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_notes.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

using parameter_ptr = std::shared_ptr<oil_cpu::parameter>;

// The candidate inline and the rare repetitions beside it: a container
// with n definitions costs one allocation for its slots, not n + 1.
struct slot {
  parameter_ptr candidate;
  std::vector<parameter_ptr> repeated;
  bool given = false;
};

bool is_text_type(const oil_cpu::parameter& p) {
  const std::string& type = p.definition()->type_keyword();
  return type == "STRING" || type == "DATATYPE" || type == "SYMBOLNAME";
}

parameter_ptr new_parameter(const oil_implementation::def& definition) {
  parameter_ptr p = current_factory()->create_param(definition);
  if (!p) {
    error_at(definition.position(),
             message("unknown attribute type `%1%'") % definition.type_keyword());
  }
  return p;
}

// Takes the written parameters in source order. `find` answers the slot
// index of a name, or -1.
template <class Find>
void take_given(oil_element_list& container, const syntax::tree_array& parameters_clause,
                std::vector<slot>& slots, Find find) {
  // The CPU section is looked for (a walk up with a cast per level) only
  // when the container has a reference: most containers have none.
  oil_cpu* cpu = nullptr;
  bool cpu_known = false;
  // parameters = parameter parameters | parameter | <empty>
  for_each_list_item(parameters_clause, [&](const syntax::tree_node& item) {
    const syntax::tree_array& clause = node_array(item);
    const syntax::token& name = clause_token(clause_array(clause, 0), 0);
    const long index = find(name.value());
    if (index < 0) {
      error_at(name.position, message("undefined attribute `%1%'") % name.value(), [&] {
        std::vector<std::string> known;
        for (const slot& s : slots) known.push_back(s.candidate->name());
        note_unknown_attribute(name.position, name.text(), container, known);
      });
    }
    slot& s = slots[index];
    parameter_ptr p = s.candidate;
    if (s.given) {
      p = new_parameter(*p->definition());
      s.repeated.push_back(p);
    }
    s.given = true;
    p->set_position(name.position);
    p->build(&container, item);
    if (!as_reference(p.get())) return;
    if (!cpu_known) {
      cpu = enclosing_cpu(container);
      cpu_known = true;
    }
    if (cpu) cpu->add_reference(std::static_pointer_cast<oil_cpu::ref_param>(p));
  });
}

// Defaults, missing values and registration of one parameter.
void settle_one(oil_element_list& container, const parameter_ptr& p, element_list& children) {
  oil_cpu::attr_param* value = as_value(p.get());
  if (p->value_text().empty() && !is_text_type(*p)) {
    // A multiple one may have no value, but a value written without one
    // (a FLOAT or a reference given as a number) is missing, not absent.
    const bool given = p->parent() != nullptr;
    const bool is_auto = value && value->is_auto();
    if (p->definition()->multiple() && (!given || is_auto)) return;
    if (!is_auto) {
      const source_position& where =
          p->position().has_position() ? p->position() : container.position();
      error_at(where,
               message("`%1%' does not have a parameter `%2%'") % container.name() % p->name(),
               [&] {
                 // A value written in the wrong form (a number for a
                 // reference) was given: only what it takes is news.
                 if (given) {
                   note_allowed_value(where, *p, container, nullptr);
                 } else {
                   note_required(where, *p, container);
                 }
               });
    }
  }
  // A default of AUTO reads like an AUTO that was written: no text.
  if (value && p->value_text() == "AUTO") {
    value->set_auto(true);
    p->set_value_text(std::string());
  }
  if (!p->parent()) {
    p->set_parent(&container);
    p->set_root(container.root());
  }
  if (!container.root()->register_element(p, p->definition()->multiple())) {
    error_at(p->position(), message("redefinition of `%1%'") % p->name(), [&] {
      if (element_ptr first = container.root()->find_element(p->full_name())) {
        note_first_definition(*first);
      }
    });
  }
  children.push_back(p);
}

// In definition order, each definition's parameters in source order.
void settle(oil_element_list& container, std::vector<slot>& slots, element_list& children) {
  std::size_t count = children.size();
  for (const slot& s : slots) count += 1 + s.repeated.size();
  children.reserve(count);
  for (const slot& s : slots) {
    settle_one(container, s.candidate, children);
    for (const parameter_ptr& p : s.repeated) settle_one(container, p, children);
  }
}

std::vector<slot> slots_for(element_list candidates) {
  std::vector<slot> slots(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!as_parameter(candidates[i].get())) fail_internal("match_parameters");
    slots[i].candidate = std::static_pointer_cast<oil_cpu::parameter>(std::move(candidates[i]));
  }
  return slots;
}

}  // namespace

void match_parameters(oil_element_list& container, const syntax::tree_array& parameters_clause,
                      element_list candidates, element_list& children) {
  std::vector<slot> slots = slots_for(std::move(candidates));
  take_given(container, parameters_clause, slots, [&](std::string_view name) -> long {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].candidate->name() == name) return static_cast<long>(i);
    }
    return -1;
  });
  settle(container, slots, children);
}

void match_parameters(oil_element_list& container, const syntax::tree_array& parameters_clause,
                      const oil_implementation::spec& spec, element_list& children) {
  // A spec holds only definitions (its parse_list admits nothing else).
  std::vector<slot> slots(spec.child_count());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].candidate = new_parameter(static_cast<const oil_implementation::def&>(*spec.child(i)));
  }
  take_given(container, parameters_clause, slots,
             [&](std::string_view name) { return spec.definition_index(name); });
  settle(container, slots, children);
}

}  // namespace osek
}  // namespace vedrin
