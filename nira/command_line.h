// The driver's side of the command line: which options exist, the checks
// that run right after parsing, the usage text and the invocation text that
// file banners show.
#ifndef NIRA_COMMAND_LINE_H
#define NIRA_COMMAND_LINE_H

#include <string>

#include "vedrin/cmdline.h"
#include "vedrin/run_context.h"
#include "vedrin/run_diagnostics.h"

namespace nira {

// The program's own option words followed by those of the registered modules.
std::string recognised_option_words();

// Selects the run's language, puts -I and -sjis into the context's front-end
// settings, answers the help and version requests, takes the -W switches
// into the context, checks the input words and the modules' own
// options of `context.options`, and writes implementation.oil (kept in the
// context's own texts).
// For the help or version request its text has been printed and nothing
// else happens; otherwise the single input word is stored in `input_file`.
// Every failed check ends the run through the reporter.
enum class command_line_outcome {
  run,      // go on with `input_file`
  help,     // the usage text: exit status 1
  version,  // the version line: exit status 0
};
command_line_outcome check_options(vedrin::run_context& context, std::string& input_file);

// The usage text and every module's usage lines on the stream of the run's diagnostics.
void print_usage(const vedrin::run_diagnostics& diagnostics);

// The invocation as file banners show it: the program name without its
// directory, then every argument after one blank ("nira.exe -n out a.oil").
std::string invocation_text(int argc, const char* const argv[]);

}  // namespace nira

#endif
