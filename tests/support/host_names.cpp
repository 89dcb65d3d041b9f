/*
 * Converts names through a path on Windows and returns them unchanged elsewhere.
 */
#include "support/host_names.h"

#include <filesystem>

#include "vedrin/host_path.h"

namespace nira_test {

std::string host_name_of_utf8(const std::string& utf8) {
#ifdef _WIN32
  return vedrin::host_name(std::filesystem::u8path(utf8));
#else
  return utf8;
#endif
}

}  // namespace nira_test
