// The notes under an OIL syntax error: what the grammar would have taken
// where the input went wrong ("expected `;' after `10'"), and the usual
// causes the bare line cannot name: a misspelt object type, a run without
// module option (implementation.oil then includes nothing), a second
// OIL_VERSION, a configuration that does not include implementation.oil.
#ifndef VEDRIN_OSEK_SYNTAX_NOTES_H
#define VEDRIN_OSEK_SYNTAX_NOTES_H

#include "vedrin/pattern.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

struct model_context;

// Writes the notes for the syntax error of `record`; nothing when the
// record holds none (the parse stopped for another reason).
// REQUIRES: the record's tokens are still alive.
// `context` tells whether the run selected a module, and which object
// types and module options there are.
void write_syntax_notes(const run_diagnostics& diagnostics, const syntax::failure_record& record,
                        const model_context& context);

}  // namespace osek
}  // namespace vedrin

#endif
