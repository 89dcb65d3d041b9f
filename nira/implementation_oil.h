// implementation.oil: the IMPLEMENTATION section that includes the
// definition files of the selected modules. Users include it from their
// own OIL file, so it is written on every run whose command line is good.
#ifndef NIRA_IMPLEMENTATION_OIL_H
#define NIRA_IMPLEMENTATION_OIL_H

#include <string>

#include "vedrin/cmdline.h"

namespace nira {

// The file's text: the fixed head and tail around what every module's
// implementation writer adds, in registration order.
std::string implementation_oil_text(const vedrin::cmdline::option_array& options);

// Saves the text to implementation.oil in the current directory (never the
// -n directory), replacing an old file, and keeps it as the run's own text
// (vedrin/own_text.h): an include of the file reads this text. A file that
// cannot be saved is skipped silently: the run does not depend on it.
void write_implementation_oil(const vedrin::cmdline::option_array& options);

}  // namespace nira

#endif
