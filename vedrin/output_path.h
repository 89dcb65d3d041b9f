// Where a generated file goes: the -n folder, when the command line gives
// one, holds every file whose name is relative.
#ifndef VEDRIN_OUTPUT_PATH_H
#define VEDRIN_OUTPUT_PATH_H

#include <string>

#include "vedrin/cmdline.h"

namespace vedrin {

class file_guard;
class run_diagnostics;

// `file_name` inside the -n directory, unless the name is empty, absolute
// or a drive name, or -n is not given. Only names the file: the run has
// made the directory (make_output_directory) before any module asks.
std::string output_path(const cmdline::option_array& options, const std::string& file_name);

// Makes the -n directory, one level deep, when the command line gives one
// and it is missing; a directory made here belongs to the set of `set`,
// which removes it again when the run fails. "cannot make directory `%1%'"
// or "%1% is not directory" end the run.
void make_output_directory(const run_diagnostics& diagnostics, const cmdline::option_array& options,
                           file_guard& set);

// A module file: the value of `option` when given non-empty, else
// `default_name`, through output_path.
std::string module_file_path(const cmdline::option_array& options, const char* option,
                             const std::string& default_name);

// The last component of a path (both '\\' and '/' separate directories,
// a drive name "C:" is no component).
std::string path_file_name(const std::string& path);

}  // namespace vedrin

#endif
