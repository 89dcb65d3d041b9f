// The program's own sources, for the tests that read them as text.
#ifndef NIRA_TESTS_SUPPORT_PROGRAM_SOURCES_H
#define NIRA_TESTS_SUPPORT_PROGRAM_SOURCES_H

#include <filesystem>
#include <string>
#include <vector>

namespace nira_test {

struct program_source {
  std::filesystem::path path;  // as found below the root
  std::string name;            // relative to the root, with '/': "vedrin/pattern.cpp"
};

// Every .h and .cpp file below vedrin/, nira/ and nira_import/ of `root`.
std::vector<program_source> program_sources(const std::filesystem::path& root);

}  // namespace nira_test

#endif
