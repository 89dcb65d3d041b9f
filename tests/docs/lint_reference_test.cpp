// Every lint warning the program knows is documented where a user looks
// for it: the guide's table, a section of the diagnostics reference and the
// manual page; and those name no warning the program does not know.
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/lint.h"

namespace {

std::string source_file(const char* name) { return nira_test::read_file(std::string(NIRA_SOURCE_DIR) + "/" + name); }

// The manual page as a reader sees it: roff writes "-" as "\-".
std::string manual_text() {
  std::string plain;
  const std::string text = source_file("docs/nira.1.in");
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-')) plain += text[i];
  }
  return plain;
}

std::set<std::string> switches_in(const std::string& text, const std::regex& pattern) {
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

TEST(lint_reference, every_lint_warning_is_documented_and_only_those) {
  const std::set<std::string> known(vedrin::lint_names().begin(), vedrin::lint_names().end());
  ASSERT_FALSE(known.empty());
  const std::string guide = source_file("docs/guide.md");
  const std::string diagnostics = source_file("docs/diagnostics.md");
  const std::string manual = manual_text();
  for (const std::string& name : known) {
    EXPECT_NE(guide.find("| `-W" + name + "` |"), std::string::npos) << "docs/guide.md has no row for " << name;
    EXPECT_NE(manual.find(".B " + name + "\n"), std::string::npos) << "docs/nira.1.in does not list " << name;
  }
  // A section of the reference per warning, headed "... (-W<name>)".
  EXPECT_EQ(switches_in(diagnostics, std::regex("\n### [^\n]*\\(-W([a-z-]+)\\)\n")), known);
  EXPECT_EQ(switches_in(guide, std::regex("\\| `-W([a-z-]+)` \\|")), known);
}

}  // namespace
