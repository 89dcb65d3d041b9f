// Notes under a syntax error caused by the frame of a configuration rather
// than the place it is found at: a brace never closed (the error comes at
// the end of the file, far from the object that lacks its `};'), or the
// objects written without the `CPU name { ... };' around them (the error
// would otherwise point into implementation.oil, where the grammar last
// saw a complete part).
#ifndef VEDRIN_OSEK_STRUCTURE_NOTES_H
#define VEDRIN_OSEK_STRUCTURE_NOTES_H

#include "vedrin/pattern.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// REQUIRES (both): the record's tokens are still alive.
// The objects of `record` begin where the CPU section should: writes the
// notes, which replace the note of what was expected, and answers true.
bool explain_missing_cpu_section(const run_diagnostics& diagnostics,
                                 const syntax::failure_record& record);
// The input of `record` ended inside braces: a note at the brace still open.
void note_unclosed_brace(const run_diagnostics& diagnostics, const syntax::failure_record& record);

}  // namespace osek
}  // namespace vedrin

#endif
