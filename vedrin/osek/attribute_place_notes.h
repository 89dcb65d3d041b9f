// Where an attribute belongs when it is written at the wrong level. The
// attributes of an object type nest: TIMEPERIOD is defined only under
// `TRANSMISSIONMODE = PERIODIC' (and its like), TIMEOUT under
// `IPDUPROPERTY = SENT' and `IPDUPROPERTY = RECEIVED'. Written anywhere
// else it is an undefined attribute there; the note names the places it
// is defined at and the form that puts it there.
#ifndef VEDRIN_OSEK_ATTRIBUTE_PLACE_NOTES_H
#define VEDRIN_OSEK_ATTRIBUTE_PLACE_NOTES_H

#include <string>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace osek {

// Notes on where attribute `name` (given the value `value`) is defined in
// the object type of `container`, nearest places first; answers whether
// it wrote one (false when the object type defines it nowhere else).
bool note_attribute_place(const run_diagnostics& diagnostics, const source_position& at,
                          const std::string& name, const std::string& value,
                          const oil_element& container);

// The form of a value that needs a nested parameter (`TRANSMISSIONMODE =
// PERIODIC;' without TIMEPERIOD): the parameter goes in braces after it,
// whether or not braces were written. Nothing for a parameter of an
// object itself.
void note_nested_form(const run_diagnostics& diagnostics, const source_position& at,
                      const std::string& name, const oil_element& container);

}  // namespace osek
}  // namespace vedrin

#endif
