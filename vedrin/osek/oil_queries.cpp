// The queries the modules read objects with. Each walks the object's own
// parameters (a handful, and a few nested ones per value) along the dotted
// name; nothing outside the object is looked at.
#include "vedrin/osek/oil_queries.h"

#include <limits>
#include <string>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// Callers test for a missing element first, so what fails here is an element that is not a
// parameter: an internal error, not a fault in the configuration. The call inside is qualified
// because this overload hides the pointer one within the unnamed namespace.
const oil_cpu::parameter& as_parameter(const element_ptr& element) {
  const oil_cpu::parameter* p = osek::as_parameter(element.get());
  if (!p) fail_internal("as_parameter");
  return *p;
}

source_position definition_position(const oil_cpu::object& object) {
  return object.spec() ? object.spec()->position() : object.position();
}

// Does not return, which is why the queries below can dereference their text right after the call
// without an else.
[[noreturn]] void report_undefined(const oil_cpu::object& object, std::string_view name) {
  error_at(diagnostics_of(object), definition_position(object),
           message("attribute `%1%.%2%' is undefined") % object.type_keyword() % name);
}

// The dotted name of a name given as its components, for the message.
void append_part(std::string& text, std::string_view part) {
  if (!text.empty()) text += '.';
  text.append(part.data(), part.size());
}

// {"IPDUPROPERTY", "p", "TIMEOUT"} gives "IPDUPROPERTY.p.TIMEOUT". The queries build this only
// once a lookup has failed, so a successful read joins nothing.
std::string joined(std::initializer_list<std::string_view> name) {
  std::string text;
  for (std::string_view part : name) append_part(text, part);
  return text;
}

// The widening goes one way: a DATATYPE attribute can be read as "STRING", but a STRING one read
// as "DATATYPE" is a mismatch.
bool type_matches(std::string_view actual, std::string_view wanted) {
  if (actual == wanted) return true;
  return wanted == "STRING" && (actual == "DATATYPE" || actual == "SYMBOLNAME");
}

// The value text of p checked against the type keyword, or null for AUTO,
// which reads as undefined. `text` is the message for another type: an
// attribute's or a reference's.
const std::string* checked_value(const oil_cpu::object& object, std::string_view type,
                                 const oil_cpu::parameter& p, const char* text) {
  // AUTO is tested before the type, so an AUTO value ends as undefined even when its type would
  // not match either. A parameter that as_value does not recognise skips this test.
  const oil_cpu::attr_param* value = as_value(&p);
  if (value && value->is_auto()) return nullptr;
  // An empty text is passed on without a type check, so callers can get an empty string back.
  if (!p.value_text().empty() && !type_matches(p.definition()->type_keyword(), type)) {
    // A default has no position of its own; the object stands for it.
    const source_position& where = p.position().has_position() ? p.position() : object.position();
    error_at(diagnostics_of(object), where,
             message(text) % object.type_keyword() % object.name() % type);
  }
  return &p.value_text();
}

const char* const attribute_type_text = "type of attribute `%1%.%2%' is not `%3%'";
const char* const reference_type_text = "type of reference `%1%.%2%' is not `%3%'";

}  // namespace

// Unlike typed_value, this neither compares types nor treats AUTO as undefined: whatever text the
// first parameter holds is returned.
const std::string& attribute_value(const oil_cpu::object& object, std::string_view name) {
  const element_ptr& found = find_parameter(object, name);
  if (!found) report_undefined(object, name);
  return as_parameter(found).value_text();
}

std::vector<std::string> attribute_values(const oil_cpu::object& object, std::string_view name) {
  std::vector<std::string> values;
  for (const element_ptr& e : find_parameters(object, name)) {
    values.push_back(as_parameter(e).value_text());
  }
  return values;
}

// A null text stands for both a missing parameter and an AUTO one, so the two share one error. A
// wrong type has already been reported inside checked_value.
const std::string& typed_value(const oil_cpu::object& object, std::string_view name,
                               std::string_view type) {
  const element_ptr& found = find_parameter(object, name);
  const std::string* text =
      found ? checked_value(object, type, as_parameter(found), attribute_type_text) : nullptr;
  if (!text) report_undefined(object, name);
  return *text;
}

const std::string& typed_value(const oil_cpu::object& object,
                               std::initializer_list<std::string_view> name,
                               std::string_view type) {
  const element_ptr& found = find_parameter(object, name);
  const std::string* text =
      found ? checked_value(object, type, as_parameter(found), attribute_type_text) : nullptr;
  if (!text) report_undefined(object, joined(name));
  return *text;
}

// The walk collects all the parameters first and the checks run afterwards in the order of
// `names`, which decides which error comes first. `values` needs room for one pointer per name.
void typed_values_below(const oil_cpu::object& object,
                        std::initializer_list<std::string_view> prefix,
                        std::initializer_list<typed_name> names, const std::string** values) {
  constexpr std::size_t most = 8;
  // Must come before the loop below, which fills the fixed arrays without checking bounds.
  if (names.size() > most) fail_internal("typed_values_below");
  std::string_view name_list[most];
  const oil_element* found[most];
  std::size_t count = 0;
  for (const typed_name& n : names) name_list[count++] = n.name;
  // Has to set the first `count` slots of `found`, with null for a name it did not find, as the
  // array starts uninitialised and the loop below tests each slot.
  find_first_parameters(object, prefix, name_list, count, found);
  std::size_t i = 0;
  for (const typed_name& n : names) {
    const std::string* text =
        found[i] ? checked_value(object, n.type, *osek::as_parameter(found[i]), attribute_type_text)
                 : nullptr;
    if (!text) {
      std::string dotted = joined(prefix);
      append_part(dotted, n.name);
      report_undefined(object, dotted);
    }
    values[i++] = text;
  }
}

const std::string& reference_value(const oil_cpu::object& object, std::string_view name,
                                   std::string_view type) {
  const element_ptr& found = find_parameter(object, name);
  const std::string* text =
      found ? checked_value(object, type, as_parameter(found), reference_type_text) : nullptr;
  if (!text) report_undefined(object, name);
  return *text;
}

// The holder is the parameter's outermost ancestor below the CPU section:
// the element registered under the first two components of its path.
std::shared_ptr<oil_cpu::object> owner_object(const oil_cpu::parameter& parameter) {
  // Climbs from the parent until the element above is the CPU section: for a value nested two
  // levels deep, the levels between are passed over. Running out of parents gives null.
  for (oil_element* e = parameter.parent(); e; e = e->parent()) {
    const oil_cpu* cpu = as_cpu(e->parent());
    if (cpu && e->root()) {
      // The walk has only a raw pointer; looking the name up again from the root yields the shared
      // one. The cast gives null if that element is not an object.
      return std::dynamic_pointer_cast<oil_cpu::object>(e->root()->find_child(*cpu, e->name()));
    }
  }
  return nullptr;
}

// Null means a negative index, an object not directly below a CPU section, no i-th reference, or a
// reference without an owner.
std::shared_ptr<oil_cpu::object> referrer(const oil_cpu::object& object, int i) {
  const oil_cpu* cpu = as_cpu(object.parent());
  if (!cpu || i < 0) return nullptr;
  const oil_cpu::ref_param* reference = cpu->reference_to(object.name(), i);
  return reference ? owner_object(*reference) : nullptr;
}

// With first 0 and limit 255 the ids run from 0 to 254, and the 256th matching object is the
// error. Objects of other classes, derived ones included, use up no id.
void number_objects_of(const run_diagnostics& diagnostics, const std::type_info& type,
                       const element_list& objects, int first, int limit) {
  int count = 0;
  const oil_cpu::object* first_of_type = nullptr;
  exact_class_filter filter(type);
  for (const element_ptr& element : objects) {
    oil_cpu::object* object = as_object(element.get());
    if (!object || !filter.matches(*object)) continue;
    if (!first_of_type) first_of_type = object;
    // An object type the tables hold once: the second object is the
    // fault, and the first is where its settings belong.
    if (count >= limit && limit == 1) {
      error_at(diagnostics, object->position(),
               message("too many %1% objects") % object->type_keyword(),
               [&] { note_first_of_one(diagnostics, *first_of_type); });
    }
    // Reached for limits other than 1, since the error above ends the run. It has no position; the
    // note gets the object instead.
    if (count >= limit) {
      error_at(diagnostics, {}, message("too many %1% objects") % object->type_keyword(),
               [&] { note_one_too_many(diagnostics, *object, limit); });
    }
    object->set_id(first + count);
    ++count;
  }
}

const element_list& cpu_objects(const oil_data& root) {
  // Static, so that a model without a CPU section can still be answered with a reference.
  static const element_list none;
  auto cpu = root.cpu();
  return cpu ? cpu->children() : none;
}

// Value texts are canonical decimal; a negative one (a signed attribute)
// reads as 0 rather than wrapping around.
std::uint32_t to_uint32(const std::string& text) {
  // The sum is kept in 64 bits so the step past the limit cannot wrap: the largest value before a
  // step is 4294967295, and ten times that plus 9 still fits.
  const std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t value = 0;
  for (char c : text) {
    // Stops at the first character that is not a digit: "-5" gives 0, and "0x1F" would give 0 too,
    // so hexadecimal text must be converted beforehand.
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // "4294967296" arrives here as 429496729 * 10 + 6, one above the maximum, and is cut to
    // 4294967295.
    if (value > max) return static_cast<std::uint32_t>(max);
  }
  return static_cast<std::uint32_t>(value);
}

void report_no_object(const run_diagnostics& diagnostics, const char* keyword) {
  error_at(diagnostics, {}, message("no %1% object") % keyword,
           [&] { note_missing_object(diagnostics, keyword); });
}

void report_no_object(const oil_data& model, const char* keyword) {
  report_no_object(diagnostics_of(model), keyword);
}

const element_list& sibling_objects(const oil_cpu::object& object) {
  return cpu_objects(*object.root());
}

// No type check and no special case for AUTO. An absent attribute and one with an empty text look
// the same to the caller.
std::string optional_value(const oil_cpu::object& object, const std::string& name) {
  const oil_cpu::parameter* first = as_parameter(find_parameter(object, name).get());
  return first ? first->value_text() : std::string();
}

// A result of 0 does not tell an absent attribute from one set to 0.
std::uint32_t optional_number(const oil_cpu::object& object, const std::string& name) {
  return to_uint32(optional_value(object, name));
}

// Missing, AUTO or differently typed attributes end the run here, where optional_number would
// carry on.
std::uint32_t typed_number(const oil_cpu::object& object, const std::string& name) {
  return to_uint32(typed_value(object, name, "UINT32"));
}

}  // namespace osek
}  // namespace vedrin
