// The words of the command line in the host's form of names
// (vedrin/host_path.h): on POSIX hosts argv as it is; on Windows the
// command line as UTF-16, which the ANSI code page behind main()'s argv
// would have cut down to the characters of the user's locale.
#ifndef VEDRIN_HOST_ARGUMENTS_H
#define VEDRIN_HOST_ARGUMENTS_H

#include <string>
#include <vector>

namespace vedrin {

// argv[0] and the arguments.
std::vector<std::string> host_arguments(int argc, char* argv[]);

}  // namespace vedrin

#endif
