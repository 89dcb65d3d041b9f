// The manual page docs/nira.1.in names every option the program accepts,
// including the module options, so a new option cannot ship undocumented;
// docs/nira-import.1.in every option nira-import's usage lists.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "nira/command_line.h"
#include "support/process.h"
#include "vedrin/module_registry.h"

namespace {

// The page as a reader sees the option names: roff writes "-" as "\-".
std::string manual_text(const char* page = "nira.1.in") {
  std::string text = nira_test::read_file(std::string(NIRA_SOURCE_DIR) + "/docs/" + page);
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-') continue;
    plain += text[i];
  }
  return plain;
}

TEST(manual_page, names_every_option) {
  vedrin::reset_registry();
  const std::string manual = manual_text();
  std::istringstream words(nira::recognised_option_words());
  std::string word;
  int options = 0;
  while (words >> word) {
    if (word[0] != '-') continue;
    ++options;
    // "-n:", "-I+" and "-W*" are typed "-n", "-I", "-W"; "-cfg=" keeps its "=".
    if (word.back() == ':' || word.back() == '+' || word.back() == '*') word.pop_back();
    EXPECT_NE(manual.find(word), std::string::npos) << "docs/nira.1.in does not name " << word;
  }
  EXPECT_GE(options, 24);
}

TEST(manual_page, import_page_names_every_option_of_the_usage) {
  const std::string manual = manual_text("nira-import.1.in");
  nira_test::scoped_temp_dir dir;
  std::istringstream usage(nira_test::run_import({"-h"}, dir.path()).err);
  int options = 0;
  for (std::string line; std::getline(usage, line);) {
    std::istringstream words(line);
    for (std::string word; words >> word && word[0] == '-';) {
      ++options;
      if (word.back() == '>') word = word.substr(0, word.find('<'));  // "-Wno-<name>"
      EXPECT_NE(manual.find(word), std::string::npos) << "docs/nira-import.1.in does not name " << word;
    }
  }
  EXPECT_GE(options, 10);
}

}  // namespace
