// The warnings of reading and converting a CAN database. Each one names
// its switch the way the lint warnings do:
//   nira-import: FILE:LINE: warning: TEXT [-W<name>]
// and "-Wno-<name>" silences it. The switches travel with the run as a
// plain value, handed to the reader and the conversion.
#ifndef VEDRIN_DBC_DBC_WARNINGS_H
#define VEDRIN_DBC_DBC_WARNINGS_H

#include <functional>
#include <string>
#include <vector>

#include "vedrin/message_format.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace dbc {

// A part of the database is not carried into the configuration.
extern const char* const unmapped_warning;
// A name is changed to one the configuration can hold.
extern const char* const renamed_warning;
// The database contradicts itself in a way the rest survives (a comment
// or attribute for an object it does not declare); the piece is ignored.
extern const char* const database_warning;

const std::vector<std::string>& warning_names();

struct warning_switches {
  std::vector<std::string> silenced;
  bool enabled(const char* name) const;
};

void dbc_warning(const run_diagnostics& diagnostics, const warning_switches& switches,
                 const char* name, const source_position& position, const message_format& message,
                 const std::function<void()>& notes = {});

}  // namespace dbc
}  // namespace vedrin

#endif
