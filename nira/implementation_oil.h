// implementation.oil: the IMPLEMENTATION section that includes the
// definition files of the selected modules. Users include it from their
// own OIL file, so it is written on every run whose command line is good.
#ifndef NIRA_IMPLEMENTATION_OIL_H
#define NIRA_IMPLEMENTATION_OIL_H

#include <string>

#include "vedrin/cmdline.h"
#include "vedrin/run_context.h"

namespace nira {

// The file's text: the fixed head and tail around what every module's
// implementation writer adds, in registration order.
std::string implementation_oil_text(const vedrin::cmdline::option_array& options);

// Saves the text for the context's options to implementation.oil in the
// current directory (never the -n directory), replacing an old file, and
// keeps it in the context's own texts (vedrin/own_text.h): an include of
// the file reads this text. A file that
// cannot be saved gives the warning -Wimplementation-oil and the run goes
// on: it does not depend on the file. A directory, FIFO or device in its
// place is an error.
void write_implementation_oil(vedrin::run_context& context);

// Ends the run with an error when `input_file` is the implementation.oil
// that write_implementation_oil() would replace (by any path or link).
void refuse_implementation_oil_as_input(const vedrin::run_diagnostics& diagnostics,
                                        const std::string& input_file);

}  // namespace nira

#endif
