/*
 * Walks the three source folders and pairs each match with its name relative to the root, in the
 * unspecified order of the directory iterator; a folder that does not exist makes it throw.
 */
#include "support/program_sources.h"

namespace nira_test {

std::vector<program_source> program_sources(const std::filesystem::path& root) {
  std::vector<program_source> sources;
  for (const char* folder : {"vedrin", "nira", "nira_import"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      sources.push_back({entry.path(), entry.path().lexically_relative(root).generic_string()});
    }
  }
  return sources;
}

}  // namespace nira_test
