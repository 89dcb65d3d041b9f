// The fenced code blocks of a markdown file, for tests that run the
// examples of the documentation: each block with the words of its info
// string (```oil config.oil gives "oil", "config.oil"), its text and the
// line of its opening fence.
#ifndef NIRA_TESTS_SUPPORT_MARKDOWN_BLOCKS_H
#define NIRA_TESTS_SUPPORT_MARKDOWN_BLOCKS_H

#include <string>
#include <vector>

namespace nira_test {

struct markdown_block {
  std::vector<std::string> info;
  std::string body;  // every line with its newline
  int line = 0;
};

std::vector<markdown_block> markdown_blocks(const std::string& text);

// The arguments of a documented command line "nira ...": the words after
// "nira", with the "data" after a -I replaced by the definition-file folder.
std::vector<std::string> documented_arguments(const std::string& command);

}  // namespace nira_test

#endif
