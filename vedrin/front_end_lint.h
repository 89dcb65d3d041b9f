// Lint warnings about how a run reads its command line and its input, before
// there is a model: a Shift-JIS character whose second byte ends a line as a
// backslash, an `#include "implementation.oil"` that finds another run's
// file, and an output folder given twice. Like every lint warning they name
// their switch (vedrin/lint.h); the texts and their Japanese forms are kept
// in this file's table.
#ifndef VEDRIN_FRONT_END_LINT_H
#define VEDRIN_FRONT_END_LINT_H

#include <string>
#include <vector>

#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/own_text.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {

const message_pair* front_end_lint_texts_begin();
const message_pair* front_end_lint_texts_end();

// -Wsjis-backslash: the physical line at `line` swallowed the next one
// because its last byte, the second byte of a Shift-JIS character, reads
// as a backslash without -sjis.
void lint_sjis_backslash(const run_diagnostics& diagnostics, const lint_settings& lint,
                         const source_position& line);

// -Wstale-implementation: `#include "<name>"` at `include` found `path`.
// Warns when the name is implementation.oil, this run wrote its own such
// file in the working directory, and `path` is another file whose text
// differs from what this run wrote (line ends aside); `path_is_own` when
// the search found the run's own file. `shift_jis`: -sjis, under which a
// name is read as Shift-JIS characters.
void lint_included_implementation(const run_diagnostics& diagnostics, const lint_settings& lint,
                                  const source_position& include, const std::string& name,
                                  const std::string& path, bool path_is_own, const own_texts& own,
                                  bool shift_jis);

// -Wrepeated-n: the values of -n, in command-line order; the files go into
// the first, and every other folder among them is named as unused.
void lint_output_directories(const run_diagnostics& diagnostics, const lint_settings& lint,
                             const std::vector<std::string>& directories);

}  // namespace vedrin

#endif
