// Lint warnings: configurations that generate but cannot work as meant (an
// initial value that does not fit its message, an identifier the driver
// never receives). Each warning has a name and is written
//   nira: FILE:LINE: warning: TEXT [-W<name>]
// "-Wno-<name>" silences it; "-Werror" turns every lint warning into an
// error that ends the run like any other ("error: TEXT [-Werror=<name>]").
// The warnings of the fixed catalog (reserved words and the like) are not
// lint warnings: they keep their own lines and no switch touches them.
#ifndef VEDRIN_LINT_H
#define VEDRIN_LINT_H

#include <functional>
#include <string>
#include <vector>

#include "vedrin/message_format.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {

// One run's switches, kept in its run_context.
struct lint_settings {
  std::vector<std::string> silenced;  // names given as -Wno-<name>
  bool as_errors = false;             // -Werror
};

// Every lint warning the program can give, by name, in the order the
// guide lists them.
const std::vector<std::string>& lint_names();

bool lint_enabled(const lint_settings& lint, const std::string& name);

// Writes the warning (and its notes) unless `lint` silences it; with
// -Werror writes it as an error and ends the run.
// REQUIRES: `name` is in lint_names().
void lint_warning(const run_diagnostics& diagnostics, const lint_settings& lint,
                  const std::string& name, const source_position& position,
                  const message_format& message, const std::function<void()>& notes = {});

}  // namespace vedrin

#endif
