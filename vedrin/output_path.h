// Where a generated file goes: the -n folder, when the command line gives
// one, holds every file whose name is relative.
#ifndef VEDRIN_OUTPUT_PATH_H
#define VEDRIN_OUTPUT_PATH_H

#include <string>

#include "vedrin/cmdline.h"

namespace vedrin {

// `file_name` inside the -n directory (created one level deep when missing:
// "cannot make directory `%1%'" or "%1% is not directory" end the run),
// unless the name is empty, absolute or a drive name, or -n is not given.
std::string output_path(const cmdline::option_array& options, const std::string& file_name);

// Makes the -n directory when the command line gives one and it is missing
// (the errors of output_path end the run).
void make_output_directory(const cmdline::option_array& options);

// A module file: the value of `option` when given non-empty, else
// `default_name`, through output_path.
std::string module_file_path(const cmdline::option_array& options, const char* option,
                             const std::string& default_name);

// The last component of a path (both '\\' and '/' separate directories,
// a drive name "C:" is no component).
std::string path_file_name(const std::string& path);

}  // namespace vedrin

#endif
