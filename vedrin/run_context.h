// What one run of the generator hands down to the layers that build the
// model and write the files: the parsed command line, the front end's
// settings and the files the run wrote itself, the invocation as file
// banners show it and the input's OIL version. Made once by the run and
// passed by reference; nothing below the run keeps a copy of its own or
// reads these values from anywhere else. A new run makes a new one, so no
// run starts with what another has set. Its diagnostics (run_diagnostics.h)
// hold the run's language, the modules' texts and the translations found so
// far: the front end, the model builder, the checks, notes, lint and the
// modules are handed them (the model's elements through their model's
// context, diagnostics_of() in vedrin/osek/model_context.h), and every
// diagnostic of the run is written through them.
//
// What belongs to the process rather than to a run, and why (each file that
// holds such a variable is named here; tests/process_state_test.cpp finds
// them):
// - the interrupt cleanup table (interrupt_cleanup.cpp): a signal handler is
//   handed nothing but the signal; the run's interrupt_handling empties it
//   when it ends;
// - the count of failed allocations (allocation_watch.cpp): operator new has
//   no run at hand; a run compares the count with the one at its start;
// - the standard error and standard output: they belong to whoever calls
//   the run (a run clears the error state of standard output as it
//   starts). The caller chooses the stream of the run's diagnostics; the
//   programs' entries give it the standard error, on which they also write
//   what comes before a run exists or after it has gone (the usage of an
//   unreadable command line, the line of an ending out of memory). The
//   lines the standard error holds until it writes them
//   (host_console_posix.cpp) are the process's too: a crash handler must
//   find them. program_name (reporter.cpp), set once by each program as it
//   starts;
// - the module registry (module_registry.cpp), filled from the program's
//   module list: the base's registration point, which the command line, the
//   usage text, implementation.oil and the main catalog read (the modules'
//   own texts go to each run's diagnostics, the model reads the rows
//   through its context);
// - the serial in the names of temporary files (file_save.cpp): with the
//   process number it gives every temporary file of the process a name of
//   its own, whichever run saves it;
// - in the program (nira/): how the latest run ended (exit_status.cpp), which
//   an in-process caller asks after the run, and whether the process ends
//   right after its run, which leaves the model to the process's end
//   (run.cpp);
// - caches of answers that never change within the program: the CP932 form
//   of each Japanese literal (cp932.cpp), the main catalog's map
//   (message.cpp), the interned file names of source positions
//   (source_position.cpp).
#ifndef VEDRIN_RUN_CONTEXT_H
#define VEDRIN_RUN_CONTEXT_H

#include <iosfwd>
#include <string>

#include "vedrin/allocation_watch.h"
#include "vedrin/cmdline.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/lint.h"
#include "vedrin/own_text.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

struct run_context {
  // Diagnostics on the standard error.
  run_context() = default;
  // Diagnostics on `stream`, the caller's.
  explicit run_context(std::ostream& stream) : diagnostics(stream) {}

  // The run's language and translations, and the stream its lines go to,
  // for every diagnostic of the run.
  run_diagnostics diagnostics;
  cmdline::option_array options;
  // The program name and its arguments as banners print them.
  std::string invocation;
  // The version text of the input's OIL_VERSION statement.
  std::string oil_version;
  // The local time as the banners print it, read when the run's first
  // banner is made: every file of one run carries the same date, and the
  // host's time zone is looked up once, not once per file.
  mutable std::string banner_date;
  // -I, -sjis and the definition folder, for the preprocessor and the lexer.
  front_end_settings front_end;
  // implementation.oil as this run wrote it, which its includes read.
  vedrin::own_texts own_texts;
  // The -W switches.
  lint_settings lint;
  // Whether an allocation has failed since the run began.
  allocation_watch allocations;
};

}  // namespace vedrin

#endif
