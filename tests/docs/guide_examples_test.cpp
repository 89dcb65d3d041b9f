// Runs the worked examples of docs/guide.md. An example is a ```sh
// worked-example block with the command line, the ```oil <name> blocks it
// reads, and one ```c <path> or ```text <path> block per file it writes,
// holding the file converted from Shift-JIS to UTF-8; a ```text stdout
// block holds what the run prints on standard output. The run must succeed
// and every listing must match, so the guide shows what nira really writes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/markdown_blocks.h"
#include "support/process.h"
#include "vedrin/cp932.h"

using namespace nira_test;
using vedrin::cp932_to_utf8;

namespace {

struct worked_example {
  int line = 0;
  std::vector<std::string> args;
  std::vector<markdown_block> inputs;
  std::vector<markdown_block> outputs;
};

std::vector<worked_example> read_examples() {
  std::vector<worked_example> examples;
  const std::string guide = read_file(std::string(NIRA_SOURCE_DIR) + "/docs/guide.md");
  for (const markdown_block& block : markdown_blocks(guide)) {
    const std::vector<std::string>& info = block.info;
    if (info.size() == 2 && info[0] == "sh" && info[1] == "worked-example") {
      worked_example example;
      example.line = block.line;
      example.args = documented_arguments(block.body);
      examples.push_back(example);
    } else if (!examples.empty() && info.size() == 2 && info[0] == "oil") {
      examples.back().inputs.push_back(block);
    } else if (!examples.empty() && info.size() == 2 && (info[0] == "c" || info[0] == "text")) {
      examples.back().outputs.push_back(block);
    }
  }
  return examples;
}

// The listings leave out the empty lines a file may end with.
std::string without_trailing_newlines(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(guide_examples, every_worked_example_writes_its_listings) {
  const std::vector<worked_example> examples = read_examples();
  ASSERT_GE(examples.size(), 2u);
  for (const worked_example& example : examples) {
    SCOPED_TRACE("docs/guide.md:" + std::to_string(example.line));
    EXPECT_FALSE(example.outputs.empty()) << "a worked example without listings";
    scoped_temp_dir dir;
    for (const markdown_block& input : example.inputs) write_file(dir.file(input.info[1]), input.body);
    const process_result run = run_nira(example.args, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    for (const markdown_block& output : example.outputs) {
      SCOPED_TRACE(output.info[1]);
      const std::string written =
          output.info[1] == "stdout" ? run.out : read_generated(dir.file(output.info[1]));
      EXPECT_EQ(without_trailing_newlines(cp932_to_utf8(written)),
                without_trailing_newlines(output.body));
    }
  }
}

}  // namespace
