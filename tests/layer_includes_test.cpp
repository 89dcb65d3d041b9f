// The build links every layer alone with only the layers below it, which
// refuses a call upward; a header of a layer above that is used only for
// its types or inline functions links anyway. This test refuses such an
// include: every source includes headers of its own layer or below.
//   base: vedrin/ (with vedrin/dbc/) < model: vedrin/osek/
//   < modules: vedrin/osek/indirectnm_*/ < programs: nira/, nira_import/
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_sources.h"

namespace {

namespace fs = std::filesystem;

int layer_of(const std::string& path) {
  if (path.rfind("nira/", 0) == 0 || path.rfind("nira_import/", 0) == 0) return 3;
  if (path.rfind("vedrin/osek/indirectnm_", 0) == 0) return 2;
  if (path.rfind("vedrin/osek/", 0) == 0) return 1;
  return 0;
}

TEST(layer_includes, no_source_includes_a_header_of_a_layer_above_its_own) {
  const fs::path root = NIRA_SOURCE_DIR;
  const std::vector<nira_test::program_source> sources = nira_test::program_sources(root);
  for (const nira_test::program_source& source : sources) {
    const std::string& file = source.name;
    std::ifstream in(source.path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string directive = "#include \"";
      if (line.rfind(directive, 0) != 0) continue;
      const std::size_t end = line.find('"', directive.size());
      const std::string header = line.substr(directive.size(), end - directive.size());
      EXPECT_LE(layer_of(header), layer_of(file))
          << file << ":" << number << " includes " << header;
    }
  }
  EXPECT_GT(sources.size(), 100u) << "the source folders were not found under " << root;
}

}  // namespace
