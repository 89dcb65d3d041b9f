// Notes about objects and their values, worded from the definitions and
// the objects the model holds at the error.
#include "vedrin/osek/model_notes.h"

#include <cctype>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/osek/attribute_place_notes.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/input_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// The search begins with the element itself, so an object is its own enclosing object; null means
// the walk up the parents ended without meeting one.
const oil_cpu::object* enclosing_object(const oil_element& element) {
  for (const oil_element* e = &element; e; e = e->parent()) {
    if (auto o = as_object(e)) return o;
  }
  return nullptr;
}

// Both parts go through quote_for_note, and the name is set in quotes: an object T1 of type TASK
// reads TASK `T1'.
std::string object_text(const oil_cpu::object& object) {
  return quote_for_note(object.type_keyword()) + " `" + quote_for_note(object.name()) + "'";
}

}  // namespace

// A nested value list is named after its value (TRUE, an enumerator) and
// hangs under the parameter that holds it.
std::string container_text(const oil_element& container) {
  // An object is named directly; the wording below, parent first, fits only a value list inside
  // one.
  if (auto object = as_object(&container)) return object_text(*object);
  const oil_element* holder = container.parent();
  const oil_cpu::object* object = enclosing_object(container);
  // With no parent or no object around it, the bare name is all there is to say. Returning here
  // also keeps such an element from diagnostics_of, which ends in fail_internal when the element
  // has no model with a context.
  if (!holder || !object) return "`" + quote_for_note(container.name()) + "'";
  // A list TRUE under the parameter AUTOSTART of a task T1 reads `AUTOSTART = TRUE' in TASK `T1'.
  return (message("`%1% = %2%' in %3%") % quote_for_note(holder->name()) %
          quote_for_note(container.name()) % object_text(*object))
      .str(diagnostics_of(container));
}

// Writes up to two notes: what the definition allows, then the allowed word closest to the written
// one. `written` is null when the input gave no value to compare.
void note_allowed_value(const run_diagnostics& diagnostics, const source_position& at,
                        const oil_cpu::parameter& parameter, const oil_element& container,
                        const std::string* written) {
  const oil_implementation::def* definition = parameter.definition();
  if (!definition) return;
  const std::string allowed = definition->allowed_values();
  // An empty text drops only this note; the closest word may still follow.
  if (!allowed.empty()) {
    note_at(diagnostics, at,
            message("`%1%' of %2% takes %3%") % quote_for_note(parameter.name()) %
                container_text(container) % allowed);
  }
  // Only attribute definitions offer value words, so for any other kind of definition the cast
  // gives null and no closest word is sought.
  auto attribute = dynamic_cast<const oil_implementation::attr_def*>(definition);
  if (attribute && written) note_closest(diagnostics, at, *written, attribute->value_words());
}

// The notes run from the missing parameter to the values it takes and then to its nested form.
// Nothing was written, hence the null passed for the written value.
void note_required(const run_diagnostics& diagnostics, const source_position& at,
                   const oil_cpu::parameter& parameter, const oil_element& container) {
  note_at(diagnostics, at,
          message("`%1%' is required in %2% and has no default") %
              quote_for_note(parameter.name()) % container_text(container));
  note_allowed_value(diagnostics, at, parameter, container, nullptr);
  note_nested_form(diagnostics, at, parameter.name(), container);
}

// A close match among `known` replaces the full list of attributes; the note on the attribute's
// place is tried in either case.
void note_unknown_attribute(const run_diagnostics& diagnostics, const source_position& at,
                            const std::string& name, const std::string& value,
                            const oil_element& container, const std::vector<std::string>& known) {
  if (!note_closest(diagnostics, at, name, known)) {
    if (known.empty()) {
      note_at(diagnostics, at, message("%1% takes no attributes") % container_text(container));
    } else {
      note_at(
          diagnostics, at,
          message("the attributes of %1% are %2%") % container_text(container) % name_list(known));
    }
  }
  // Defined at another level of the object: where, and in what form.
  note_attribute_place(diagnostics, at, name, value, container);
}

namespace {

// The names of the CPU section's objects of the type a reference takes.
std::vector<std::string> names_of_type(const oil_cpu& cpu, const std::string& type) {
  // Children that are not objects are passed over, and the names keep the order of the CPU
  // section's children.
  std::vector<std::string> names;
  for (const element_ptr& child : cpu.children()) {
    auto object = as_object(child.get());
    if (object && object->type_keyword() == type) names.push_back(object->name());
  }
  return names;
}

// The one name of `names` that holds `word` or is held by it, letter case
// ignored (the network message `NM_LOCK_CMD' of the signal `LOCK_CMD'); null
// when none or several do, as a guess between several would mislead.
const std::string* only_name_sharing(const std::string& word, const std::vector<std::string>& names) {
  // The cast to unsigned char is needed because toupper is undefined for a negative char other
  // than EOF.
  auto folded = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  const std::string w = folded(word);
  const std::string* found = nullptr;
  for (const std::string& name : names) {
    const std::string n = folded(name);
    // Containment counts in either direction: lock_cmd folds to LOCK_CMD, which NM_LOCK_CMD holds.
    // An empty word is held by every name, so it matches only when the list has a single one.
    if (n.find(w) == std::string::npos && w.find(n) == std::string::npos) continue;
    // A second match ends the search, even if it repeats the same name.
    if (found) return nullptr;
    // The result points into `names`, so the caller's vector must outlive its use.
    found = &name;
  }
  return found;
}

// An empty list gets its own wording, since there would be nothing to put after "are".
void note_objects_of_type(const run_diagnostics& diagnostics, const source_position& at,
                          const std::string& type, const std::vector<std::string>& names) {
  if (names.empty()) {
    note_at(diagnostics, at, message("there is no %1% object") % quote_for_note(type));
  } else {
    note_at(diagnostics, at,
            message("the %1% objects are %2%") % quote_for_note(type) % name_list(names));
  }
}

}  // namespace

// The wanted object type is derived from the keyword of the reference's definition; without a
// definition or an enclosing CPU section no note is written. The objects of that type are listed
// only when no name is close to the written one.
void note_unknown_reference(const run_diagnostics& diagnostics,
                            const oil_cpu::ref_param& reference) {
  const oil_cpu* cpu = enclosing_cpu(reference);
  if (!cpu || !reference.definition()) return;
  const std::string type(referenced_object_type(reference.definition()->type_keyword()));
  const std::vector<std::string> names = names_of_type(*cpu, type);
  const source_position& at = reference.position();
  if (note_closest(diagnostics, at, reference.value_text(), names)) return;
  note_objects_of_type(diagnostics, at, type, names);
}

// Works like note_unknown_reference, with one more attempt between the closest name and the full
// list: a single name that shares its text with the written one.
void note_reference_of_other_type(const run_diagnostics& diagnostics,
                                  const oil_cpu::ref_param& reference) {
  const oil_cpu* cpu = enclosing_cpu(reference);
  if (!cpu || !reference.definition()) return;
  const std::string type(referenced_object_type(reference.definition()->type_keyword()));
  const std::vector<std::string> names = names_of_type(*cpu, type);
  const source_position& at = reference.position();
  if (note_closest(diagnostics, at, reference.value_text(), names)) return;
  // A name far from every name of the right type may still be part of
  // one: objects of one signal are often named after each other.
  if (const std::string* sharing = only_name_sharing(reference.value_text(), names)) {
    note_at(diagnostics, at, message("did you mean `%1%'?") % quote_for_note(*sharing));
    return;
  }
  note_objects_of_type(diagnostics, at, type, names);
}

// The note stands at the position of `first`, so it leads the reader to that earlier place.
void note_first_definition(const run_diagnostics& diagnostics, const oil_element& first) {
  note_at(diagnostics, first.position(),
          message("`%1%' is first defined here") % quote_for_note(first.name()));
}

// Up to three notes, each with its own condition: the types IMPLEMENTATION defines, the module
// options, and the options that define `type` itself.
void note_undefined_object_type(const run_diagnostics& diagnostics, const source_position& at,
                                const std::string& type, const oil_data& root) {
  std::vector<std::string> defined;
  if (auto implementation = root.implementation()) {
    for (const element_ptr& spec : implementation->children()) defined.push_back(spec->name());
  }
  if (!defined.empty()) {
    note_at(diagnostics, at,
            message("the object types defined in IMPLEMENTATION are %1%") % name_list(defined));
  }
  // A model may have been made without a context; the lookup below guards against that too.
  if (root.context()) {
    note_at(diagnostics, at,
            message("the module options are %1%") % name_list(root.context()->module_options));
  }
  // The lookup covers the known modules, selected or not, so a type left undefined for want of an
  // option can still be traced to that option. A word no module knows gives null and no third
  // note.
  const object_type* known = root.context() ? root.context()->object_type_named(type) : nullptr;
  if (known) {
    note_defining_options(
        diagnostics, at, type,
        std::vector<std::string>(known->defined_by.begin(), known->defined_by.end()));
  }
}

}  // namespace osek
}  // namespace vedrin
