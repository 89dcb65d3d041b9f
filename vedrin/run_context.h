// What one run of the generator hands down to the layers that build the
// model and write the files: the parsed command line, the invocation as file
// banners show it and the input's OIL version. Made once by the run and
// passed by reference; nothing below the run keeps a copy of its own or
// reads these values from anywhere else.
#ifndef VEDRIN_RUN_CONTEXT_H
#define VEDRIN_RUN_CONTEXT_H

#include <string>

#include "vedrin/cmdline.h"

namespace vedrin {

struct run_context {
  cmdline::option_array options;
  // The program name and its arguments as banners print them.
  std::string invocation;
  // The version text of the input's OIL_VERSION statement.
  std::string oil_version;
};

}  // namespace vedrin

#endif
