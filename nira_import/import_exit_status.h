// How every way a run of nira-import can end becomes its exit status and
// its last line. Kept apart from the run so that each ending can be tried
// on its own.
#ifndef NIRA_IMPORT_IMPORT_EXIT_STATUS_H
#define NIRA_IMPORT_IMPORT_EXIT_STATUS_H

#include <functional>
#include <iosfwd>

namespace nira_import {

// Calls `sequence` and answers what it answers; the last line goes to
// `stream`, the one the run's diagnostics wrote to. A diagnostic that stopped
// the run gives 1 (it has been written); running out of memory prints
// "<program>: fatal error: out of memory", any other standard exception
// "<program>: " and its text, with the bytes that are no CP932 character
// quoted as in every console line, anything else "<program>: internal
// error"; each gives 1. Nothing escapes.
int import_exit_status(std::ostream& stream, const std::function<int()>& sequence);

}  // namespace nira_import

#endif
