/*
 * Drops a warning whose name is silenced, and otherwise appends its switch to the text and hands
 * it to warning_at().
 */
#include "vedrin/dbc/dbc_warnings.h"

#include <algorithm>

#include "vedrin/reporter.h"

namespace vedrin {
namespace dbc {

const char* const unmapped_warning = "unmapped";
const char* const renamed_warning = "renamed";
const char* const database_warning = "database";

const std::vector<std::string>& warning_names() {
  // Filled on the first call from constants that need no run-time initialization, so the order of
  // static initialization cannot leave it incomplete.
  static const std::vector<std::string> names = {unmapped_warning, renamed_warning,
                                                 database_warning};
  return names;
}

// Compares text, not pointers; an empty list leaves every name enabled.
bool warning_switches::enabled(const char* name) const {
  return std::find(silenced.begin(), silenced.end(), name) == silenced.end();
}

void dbc_warning(const run_diagnostics& diagnostics, const warning_switches& switches,
                 const char* name, const source_position& position, const message_format& message,
                 const std::function<void()>& notes) {
  // A silenced warning ends here, so its `notes` callback is not run.
  if (!switches.enabled(name)) return;
  // The switch goes after the message as it is written, in the run's language.
  message_format line = message;
  line.followed_by(" [-W").followed_by(name).followed_by("]");
  warning_at(diagnostics, position, line, notes);
}

}  // namespace dbc
}  // namespace vedrin
