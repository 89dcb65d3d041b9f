// The driver's side of the command line: which options exist, the checks
// that run right after parsing, the usage text and the invocation text that
// file banners show.
#ifndef NIRA_COMMAND_LINE_H
#define NIRA_COMMAND_LINE_H

#include <string>

#include "vedrin/cmdline.h"

namespace nira {

// The program's own option words followed by those of the registered modules.
std::string recognised_option_words();

// Selects the language, hands -I and -sjis to the front end, answers the
// help request, checks the input words and writes implementation.oil.
// Answers false for the help request (the usage text has been printed);
// otherwise stores the single input word in `input_file` and answers true.
// Every failed check ends the run through the reporter.
bool check_options(const vedrin::cmdline::option_array& options, std::string& input_file);

// The usage text and every module's usage lines on the diagnostic stream.
void print_usage();

// The invocation as file banners show it: the program name without its
// directory, then every argument after one blank ("nira.exe -n out a.oil").
std::string invocation_text(int argc, const char* const argv[]);

}  // namespace nira

#endif
