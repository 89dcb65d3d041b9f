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
  int files = 0;
  for (const char* folder : {"vedrin", "nira", "nira_import"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      const std::string file = entry.path().lexically_relative(root).generic_string();
      std::ifstream in(entry.path());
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
  }
  EXPECT_GT(files, 100) << "the source folders were not found under " << root;
}

}  // namespace
