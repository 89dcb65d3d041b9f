// What one run of the generator hands down to the layers that build the
// model and write the files: the parsed command line, the front end's
// settings and the files the run wrote itself, the invocation as file
// banners show it and the input's OIL version. Made once by the run and
// passed by reference; nothing below the run keeps a copy of its own or
// reads these values from anywhere else. A new run makes a new one, so no
// run starts with what another has set. (The language and the lint
// switches are in the run's vedrin::run_diagnostics, which every diagnostic
// reads.)
#ifndef VEDRIN_RUN_CONTEXT_H
#define VEDRIN_RUN_CONTEXT_H

#include <string>

#include "vedrin/allocation_watch.h"
#include "vedrin/cmdline.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/own_text.h"

namespace vedrin {

struct run_context {
  cmdline::option_array options;
  // The program name and its arguments as banners print them.
  std::string invocation;
  // The version text of the input's OIL_VERSION statement.
  std::string oil_version;
  // -I, -sjis and the definition folder, for the preprocessor and the lexer.
  front_end_settings front_end;
  // implementation.oil as this run wrote it, which its includes read.
  vedrin::own_texts own_texts;
  // Whether an allocation has failed since the run began.
  allocation_watch allocations;
};

}  // namespace vedrin

#endif
