// How every way a run can end becomes its exit status. Kept apart from the
// run sequence so that each ending can be tried on its own.
#ifndef NIRA_EXIT_STATUS_H
#define NIRA_EXIT_STATUS_H

#include <functional>

#include "vedrin/run_diagnostics.h"

namespace nira {

// Calls `sequence` and answers what it answers. A diagnostic that stopped
// the run (reporter::terminator) gives 1; running out of memory
// (std::bad_alloc) is reported as the fatal error "out of memory" and gives
// 1; any other standard exception prints its own text and a newline on the
// stream of `diagnostics` and gives 1; anything else is reported as "internal
// error" and gives 1. Nothing escapes. The lines are in the language of
// `diagnostics`, whose out-of-memory line is ready made.
int exit_status_of(const vedrin::run_diagnostics& diagnostics, const std::function<int()>& sequence);

// How the latest exit_status_of call ended. A run in the process (the fuzz
// targets) tells by this a fault of the program (an exception that is no
// diagnostic) from the diagnostics that bad input deserves.
enum class ending { returned, diagnostic, out_of_memory, standard_exception, other_exception };
ending last_ending();

}  // namespace nira

#endif
