// The README and the guide give one ready command (a ```sh target-compile
// block) that generates the whole middleware and compiles it against the
// stand-in target headers of tests/fixtures/target. This test runs that
// block as it is written, from a copy of the source tree's layout, so the
// command a new user pastes keeps working.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/compile.h"
#include "support/markdown_blocks.h"
#include "support/process.h"

namespace fs = std::filesystem;
using namespace nira_test;

namespace {

std::vector<markdown_block> target_compile_blocks(const std::string& file) {
  std::vector<markdown_block> found;
  for (const markdown_block& block : markdown_blocks(read_file(std::string(NIRA_SOURCE_DIR) + "/" + file))) {
    if (block.info.size() == 2 && block.info[0] == "sh" && block.info[1] == "target-compile") {
      found.push_back(block);
    }
  }
  return found;
}

// The source tree as the command sees it: build/nira, data/, examples/ and
// tests/fixtures/target/, the last three linked to the real ones.
void lay_out_source_tree(const scoped_temp_dir& dir) {
  fs::create_directory(dir.file("build"));
  fs::create_symlink(NIRA_BINARY, dir.file("build/nira"));
  for (const char* folder : {"data", "examples", "tests"}) {
    fs::create_directory_symlink(std::string(NIRA_SOURCE_DIR) + "/" + folder, dir.file(folder));
  }
}

TEST(target_compile, the_documented_command_compiles_every_generated_source) {
  SKIP_COMPILING_ON_WINDOWS();  // and the command is one for a Linux shell
  const std::vector<markdown_block> readme = target_compile_blocks("README.md");
  const std::vector<markdown_block> guide = target_compile_blocks("docs/guide.md");
  ASSERT_EQ(readme.size(), 1u) << "README.md needs one ```sh target-compile block";
  ASSERT_EQ(guide.size(), 1u) << "docs/guide.md needs one ```sh target-compile block";
  EXPECT_EQ(readme.front().body, guide.front().body) << "the README and the guide give different commands";

  scoped_temp_dir dir;
  lay_out_source_tree(dir);
  const process_result run = run_process("/bin/bash", {"-eu", "-c", guide.front().body}, dir.path());
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");  // no compiler warning, no nira diagnostic

  int sources = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.file("out"))) {
    if (entry.path().extension() != ".c") continue;
    ++sources;
    fs::path object = entry.path();
    object.replace_extension(".o");
    EXPECT_TRUE(fs::exists(object)) << object << " was not compiled";
  }
  EXPECT_EQ(sources, 4);  // the table sources of the driver, NM, COM and the COM API
}

}  // namespace
