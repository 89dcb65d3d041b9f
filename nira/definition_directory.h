// Where the definition files of the modules (impl_*.oil) of this nira are
// installed, as the note under a definition file not found suggests it to
// -I: on POSIX hosts the data folder the build installs into; on Windows
// the share\nira folder of the unpacked package beside the running
// nira.exe, which may live anywhere.
#ifndef NIRA_DEFINITION_DIRECTORY_H
#define NIRA_DEFINITION_DIRECTORY_H

#include <string>

namespace nira {

// The folder as the host's command line takes it (quoted on Windows when it
// holds a blank); empty when there is none to suggest.
std::string definition_directory();

}  // namespace nira

#endif
