// Notes under a syntax error in a value written in a form OIL does not
// have: a number with a unit or a suffix (`100ms', `311h', `0x31G'), or a
// list of values for one attribute (`RCVCANID = 0x300, 0x320;'). The bare
// error names the token after the number; the note gives the whole word
// as written and the form that is meant.
#ifndef VEDRIN_OSEK_VALUE_FORM_NOTES_H
#define VEDRIN_OSEK_VALUE_FORM_NOTES_H

#include "vedrin/pattern.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// Writes the notes when the error of `record` is one of these shapes and
// answers whether they replace the note of what was expected there (a
// number glued to a name: "expected `;' after `0x31'" points the wrong
// way). REQUIRES: the record's tokens are still alive.
bool write_value_form_notes(const run_diagnostics& diagnostics,
                            const syntax::failure_record& record);

}  // namespace osek
}  // namespace vedrin

#endif
