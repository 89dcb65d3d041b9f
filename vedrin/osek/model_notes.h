// Notes under the errors about objects and their parameters: which
// attribute of which object, what its value may be, that a missing one has
// no default, the closest known name to a misspelt attribute or reference
// target, and where a name was defined first.
//
// Each note is built from the model as it stands at the error, which may
// be half built: an element without parent or definition gives a shorter
// note, never a second error, and only elements that exist are named.
#ifndef VEDRIN_OSEK_MODEL_NOTES_H
#define VEDRIN_OSEK_MODEL_NOTES_H

#include <string>
#include <vector>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace osek {

// "CANNODE `body'" for an object, "`OWNNODE = TRUE' in CANNODE `door'" for
// the parameters of a nested value.
std::string container_text(const oil_element& container);

// What `parameter` of `container` takes; for a misspelt ENUM or BOOLEAN
// word (`written`, may be null) also the closest allowed one.
void note_allowed_value(const run_diagnostics& diagnostics, const source_position& at,
                        const oil_cpu::parameter& parameter, const oil_element& container,
                        const std::string* written);

// A parameter left out that has no default.
void note_required(const run_diagnostics& diagnostics, const source_position& at,
                   const oil_cpu::parameter& parameter, const oil_element& container);

// An attribute name `container` does not define, given the value `value`
// (empty when it is not a plain word or number); `known` are those it does.
void note_unknown_attribute(const run_diagnostics& diagnostics, const source_position& at,
                            const std::string& name, const std::string& value,
                            const oil_element& container, const std::vector<std::string>& known);

// A reference whose target does not exist: the closest object of the
// referenced type, or the objects of that type.
void note_unknown_reference(const run_diagnostics& diagnostics,
                            const oil_cpu::ref_param& reference);

// A reference that names an object of another type than it takes: the
// closest object of the right type (by spelling, or one whose name holds
// the name written), or the objects of that type.
void note_reference_of_other_type(const run_diagnostics& diagnostics,
                                  const oil_cpu::ref_param& reference);

// "`x' is first defined here" at the element that holds the name already.
void note_first_definition(const run_diagnostics& diagnostics, const oil_element& first);

// An object type the IMPLEMENTATION section does not define.
void note_undefined_object_type(const run_diagnostics& diagnostics, const source_position& at,
                                const std::string& type, const oil_data& root);

}  // namespace osek
}  // namespace vedrin

#endif
