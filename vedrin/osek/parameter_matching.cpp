// Matching the parameters written for an object (or for a nested BOOLEAN or
// ENUM value) against the parameters made for its definitions. Each
// definition has a slot: the parameter made for it first, then one more for
// every repetition, so repeated values of a multiple attribute keep their
// source order even when other attributes are written between them.
//
// A container holds its parameters itself (the model's path index stops at
// the objects), so a second value under a path taken by a single definition
// is found here, from the containers, in the order the values are settled.
#include "vedrin/osek/parameter_matching.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_notes.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_data.h"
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

// The slots of one container. Most containers (the nested lists of values
// above all) have up to four definitions: their slots are kept in place,
// where a vector would be an allocation per container; a longer list of
// definitions takes a vector. Kept small, as every nesting level of values
// has one on the stack.
class slot_list {
 public:
  explicit slot_list(std::size_t count) : count_(count) {
    if (count > in_place_count) more_.resize(count);
  }
  slot_list(const slot_list&) = delete;
  slot_list& operator=(const slot_list&) = delete;

  std::size_t size() const { return count_; }
  slot* begin() { return count_ > in_place_count ? more_.data() : in_place_; }
  slot* end() { return begin() + count_; }
  slot& operator[](std::size_t i) { return begin()[i]; }

 private:
  static constexpr std::size_t in_place_count = 4;
  slot in_place_[in_place_count];
  std::vector<slot> more_;
  std::size_t count_;
};

bool is_text_type(const oil_cpu::parameter& p) {
  const std::string& type = p.definition()->type_keyword();
  return type == "STRING" || type == "DATATYPE" || type == "SYMBOLNAME";
}

parameter_ptr parameter_for(const model_context& context, element_arena& arena,
                            const oil_implementation::def& definition) {
  parameter_ptr p = new_parameter(context, arena, definition);
  if (!p) {
    error_at(context.diagnostics, definition.position(),
             message("unknown attribute type `%1%'") % definition.type_keyword());
  }
  return p;
}

// The slot of the definition named `name`, or -1. An object type or an
// enumerator has a handful of definitions, written by hand: a walk along
// them answers as soon as hashing the name would, and sooner when it
// starts at `from`, the slot found last, and goes round: attributes are
// mostly written in the order of their definitions, or one of them many
// times over (a driver's received identifiers).
long slot_named(slot_list& slots, std::string_view name, std::size_t& from) {
  const slot* const first = slots.begin();
  const std::size_t count = slots.size();
  std::size_t i = from;
  for (std::size_t n = 0; n < count; ++n, ++i) {
    if (i == count) i = 0;
    if (first[i].candidate->name() == name) {
      from = i;
      return static_cast<long>(i);
    }
  }
  return -1;
}

// Takes the written parameters in source order. Each value is appended to
// `children` once it is built: until the container settles, its children
// are the values taken so far, in source order, which the nested values of
// a later one read to find an earlier value of the same attribute (see
// twin_lists).
void take_given(const run_diagnostics& diagnostics, oil_element_list& container,
                const syntax::tree_array& parameters_clause, slot_list& slots,
                element_list& children) {
  // The CPU section is looked for (a walk up with a cast per level) only
  // when the container has a reference: most containers have none.
  oil_cpu* cpu = nullptr;
  bool cpu_known = false;
  std::size_t found_last = 0;
  children.reserve(children.size() + slots.size());
  // parameters = parameter parameters | parameter | <empty>
  for_each_list_item(parameters_clause, [&](const syntax::tree_node& item) {
    const syntax::tree_array& clause = node_array(item);
    const syntax::token& name = clause_token(clause_array(clause, 0), 0);
    const long index = slot_named(slots, name.value(), found_last);
    if (index < 0) {
      error_at(diagnostics, name.position, message("undefined attribute `%1%'") % name.value(),
               [&] {
                 std::vector<std::string> known;
                 for (const slot& s : slots) known.push_back(s.candidate->name());
                 // A string would need its quotes back: the note writes "..." then.
                 const syntax::token* value = clause.size() > 2 ? first_token(clause[2]) : nullptr;
                 const bool plain = value && value->kind != oil_syntax::string_literal;
                 note_unknown_attribute(diagnostics, name.position, name.text(),
                                        plain ? value->text() : std::string(), container, known);
               });
    }
    slot& s = slots[index];
    if (s.given) {
      s.repeated.push_back(
          parameter_for(context_of(container), elements_of(container), *s.candidate->definition()));
    }
    const parameter_ptr& p = s.given ? s.repeated.back() : s.candidate;
    s.given = true;
    p->set_position(name.position);
    p->build(&container, item);
    children.push_back(p);
    if (!as_reference(p.get())) return;
    if (!cpu_known) {
      cpu = enclosing_cpu(container);
      cpu_known = true;
    }
    if (cpu) cpu->add_reference(std::static_pointer_cast<oil_cpu::ref_param>(p));
  });
}

// ---- a path taken twice ----
//
// Everything below a multiple attribute is multiple, so a single
// parameter's path can be taken before it only when an attribute on its
// way down was written twice: in its own container (the first value of a
// repeated attribute), or further up, where an earlier value of the same
// attribute with the same value made a nested list of the same path. Such
// a list was settled before this one, and its parameters with it.

// A value on the way from the object down to a container, and the nested
// list of that value the way goes on in.
struct link {
  const oil_element* value;
  const oil_element* list;
};

// Appends to `lists` the nested lists below `x` (a value in a container of
// the same path as the one holding links[level].value) that follow the
// links from `level` on. They are settled: their children are final.
void follow_links(const oil_element& x, const std::vector<link>& links, std::size_t level,
                  std::vector<const oil_element_list*>& lists) {
  const oil_cpu::attr_param* value = as_value(&x);
  if (!value) return;
  const oil_element_list* nested = value->sub_parameters();
  if (!nested || nested->name() != links[level].list->name()) return;
  if (level + 1 == links.size()) {
    lists.push_back(nested);
    return;
  }
  for (const element_ptr& child : nested->children()) {
    if (child->name() == links[level + 1].value->name()) follow_links(*child, links, level + 1, lists);
  }
}

// A value's parent is the container it was matched in.
const oil_element_list& container_of(const oil_element& value) {
  return *static_cast<const oil_element_list*>(value.parent());
}

// Whether a value on the way from the object down to `container` has an
// earlier value of its attribute beside it: without one (nearly always)
// there is no list of the same path, and nothing is collected.
bool under_a_repeated_value(const oil_element_list& container) {
  const oil_element* e = &container;
  while (!as_object(e)) {
    const oil_element* value = e->parent();
    if (!as_value(value) || !value->parent()) return false;
    for (const element_ptr& x : container_of(*value).children()) {
      if (x->name() == value->name()) return true;
    }
    e = value->parent();
  }
  return false;
}

// The nested lists of the same path as `container` settled before it, in
// the order they were settled: those under earlier values higher up first.
// An object has none (objects have names of their own). The values on the
// way down are still being built, so none of them is among the children
// of its container yet; every earlier one is, in source order.
std::vector<const oil_element_list*> twin_lists(const oil_element_list& container) {
  std::vector<const oil_element_list*> lists;
  if (!under_a_repeated_value(container)) return lists;
  std::vector<link> links;
  const oil_element* e = &container;
  while (!as_object(e)) {
    const oil_element* value = e->parent();
    if (!as_value(value) || !value->parent()) return lists;
    links.push_back({value, e});
    e = value->parent();
  }
  std::reverse(links.begin(), links.end());
  for (std::size_t level = 0; level < links.size(); ++level) {
    const oil_element& value = *links[level].value;
    for (const element_ptr& x : container_of(value).children()) {
      if (x->name() == value.name()) follow_links(*x, links, level, lists);
    }
  }
  return lists;
}

// The parameter settled first under the path container.child_path(name) in
// an earlier list of the same path, or null. The lists are looked for on
// the first question: only a container with single parameters asks.
class earlier_lists {
 public:
  explicit earlier_lists(const oil_element_list& container) : container_(container) {}

  const oil_element* first_named(const std::string& name) {
    if (!known_) {
      if (!as_object(&container_)) lists_ = twin_lists(container_);
      known_ = true;
    }
    for (const oil_element_list* list : lists_) {
      for (const element_ptr& child : list->children()) {
        if (child->name() == name) return child.get();
      }
    }
    return nullptr;
  }

 private:
  const oil_element_list& container_;
  bool known_ = false;
  std::vector<const oil_element_list*> lists_;
};

// A single-valued attribute left out takes its definition's default. The
// default is copied here, where it is used, rather than into every
// parameter made: most of them are written and read their own value.
void take_default(oil_cpu::parameter& p) {
  const oil_implementation::def& definition = *p.definition();
  if (!definition.is_attribute() || definition.multiple()) return;
  const auto& attribute = static_cast<const oil_implementation::attr_def&>(definition);
  if (!attribute.no_default()) p.set_value_text(attribute.default_parameter_text());
}

// Defaults, missing values and the redefinition check of one parameter;
// `first` is the slot's first parameter.
void settle_one(const run_diagnostics& diagnostics, oil_element_list& container,
                const parameter_ptr& p, const parameter_ptr& first, earlier_lists& earlier,
                element_list& children) {
  if (!p->parent()) take_default(*p);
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
      error_at(diagnostics, where,
               message("`%1%' does not have a parameter `%2%'") % container.name() % p->name(),
               [&] {
                 // A value written in the wrong form (a number for a
                 // reference) was given: only what it takes is news.
                 if (given) {
                   note_allowed_value(diagnostics, where, *p, container, nullptr);
                 } else {
                   note_required(diagnostics, where, *p, container);
                 }
               });
    }
  }
  // A default of AUTO reads like an AUTO that was written: no text. (Seen
  // as a view, the length decides for nearly every value, without a call.)
  if (value && std::string_view(p->value_text()) == "AUTO") {
    value->set_auto(true);
    p->set_value_text(std::string());
  }
  if (!p->parent()) p->set_parent(&container);
  if (!p->definition()->multiple()) {
    const oil_element* taken = earlier.first_named(p->name());
    if (!taken && p != first) taken = first.get();
    if (taken) {
      error_at(diagnostics, p->position(), message("redefinition of `%1%'") % p->name(),
               [&] { note_first_definition(diagnostics, *taken); });
    }
  }
  children.push_back(p);
}

// In definition order, each definition's parameters in source order; the
// values taken in source order since `first_taken` make way for them.
void settle(const run_diagnostics& diagnostics, oil_element_list& container, slot_list& slots,
            element_list& children, std::size_t first_taken) {
  children.resize(first_taken);
  std::size_t count = children.size();
  for (const slot& s : slots) count += 1 + s.repeated.size();
  children.reserve(count);
  earlier_lists earlier(container);
  for (const slot& s : slots) {
    settle_one(diagnostics, container, s.candidate, s.candidate, earlier, children);
    for (const parameter_ptr& p : s.repeated)
      settle_one(diagnostics, container, p, s.candidate, earlier, children);
  }
}

// REQUIRES: slots.size() == candidates.size().
void fill_slots(slot_list& slots, element_list candidates) {
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!as_parameter(candidates[i].get())) fail_internal("match_parameters");
    slots[i].candidate = std::static_pointer_cast<oil_cpu::parameter>(std::move(candidates[i]));
  }
}

}  // namespace

void match_parameters(const run_diagnostics& diagnostics, oil_element_list& container,
                      const syntax::tree_array& parameters_clause, element_list candidates,
                      element_list& children) {
  slot_list slots(candidates.size());
  fill_slots(slots, std::move(candidates));
  const std::size_t first_taken = children.size();
  take_given(diagnostics, container, parameters_clause, slots, children);
  settle(diagnostics, container, slots, children, first_taken);
}

void match_parameters(const run_diagnostics& diagnostics, oil_element_list& container,
                      const syntax::tree_array& parameters_clause,
                      const oil_implementation::spec& spec, element_list& children) {
  // A spec holds only definitions (its parse_list admits nothing else).
  slot_list slots(spec.child_count());
  const model_context& context = context_of(spec);
  element_arena& arena = elements_of(container);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].candidate =
        parameter_for(context, arena, static_cast<const oil_implementation::def&>(*spec.child(i)));
  }
  const std::size_t first_taken = children.size();
  take_given(diagnostics, container, parameters_clause, slots, children);
  settle(diagnostics, container, slots, children, first_taken);
}

}  // namespace osek
}  // namespace vedrin
