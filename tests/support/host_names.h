// Names as the program keeps them on the host it runs on (see
// vedrin/host_path.h), for tests that give names outside ASCII.
#ifndef NIRA_TESTS_SUPPORT_HOST_NAMES_H
#define NIRA_TESTS_SUPPORT_HOST_NAMES_H

#include <string>

namespace nira_test {

// `utf8` in the host's form: itself on POSIX hosts, CP932 and markers on Windows.
std::string host_name_of_utf8(const std::string& utf8);

}  // namespace nira_test

#endif
