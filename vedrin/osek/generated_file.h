// The generated C files of the modules as texts: the banner of the run,
// then for a header the include guard around its body, for a source its
// body (its include lines first).
#ifndef VEDRIN_OSEK_GENERATED_FILE_H
#define VEDRIN_OSEK_GENERATED_FILE_H

#include <sstream>
#include <string>

#include "vedrin/osek/module_descriptor.h"
#include "vedrin/run_context.h"

namespace vedrin {
namespace osek {

// The kernel_id of `path` (can_nm_def.h, ...).
file_text c_header(const run_context& run, const std::string& path, std::string body);
// The kernel_cfg of `path` (can_nm_table.c, ...).
file_text c_source(const run_context& run, const std::string& path, std::string body);

// A stream for a file's body. A stream turns a failed allocation into a
// quiet stop of its text; the out-of-memory error must end the run
// instead of a shortened file.
struct body_stream : std::ostringstream {
  body_stream() { exceptions(std::ios::badbit); }
};

}  // namespace osek
}  // namespace vedrin

#endif
