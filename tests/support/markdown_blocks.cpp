/*
 * Splits markdown in one pass over its lines, where each line starting with three backticks
 * switches between outside and inside a block. A block is stored at its closing fence, so one
 * still open at the end of the text is not returned.
 */
#include "support/markdown_blocks.h"

#include <sstream>

#include "support/process.h"

namespace nira_test {

namespace {

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

}  // namespace

std::vector<markdown_block> markdown_blocks(const std::string& text) {
  std::vector<markdown_block> blocks;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool inside = false;
  markdown_block block;
  while (std::getline(in, line)) {
    ++number;
    if (line.compare(0, 3, "```") != 0) {
      if (inside) block.body += line + "\n";
      continue;
    }
    if (inside) {
      blocks.push_back(block);
    } else {
      block = markdown_block();
      block.info = words_of(line.substr(3));
      block.line = number;
    }
    inside = !inside;
  }
  return blocks;
}

std::vector<std::string> documented_arguments(const std::string& command) {
  std::vector<std::string> words = words_of(command);
  if (!words.empty() && words[0] == "nira") words.erase(words.begin());
  // Starts at 1 because each word is judged by the one before it; a "data" elsewhere in the
  // command stays as it is.
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "data" && words[i - 1] == "-I") words[i] = data_dir();
  }
  return words;
}

}  // namespace nira_test
