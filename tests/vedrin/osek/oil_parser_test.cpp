// The parser's entries: a whole file, a single object, and the empty token
// list, which must not end the run without a word.
#include "vedrin/osek/oil_parser.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/oil_tokens.h"
#include "support/tree_dump.h"
#include "nira/installed_modules.h"
#include "vedrin/cmdline.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/reporter.h"
#include "vedrin/run_context.h"

namespace {

using vedrin::osek::oil_parser;
using vedrin::syntax::token_list;
using vedrin::syntax::parse_tree;

class oil_parser_test : public ::testing::Test {
 protected:

  std::ostringstream diagnostics_;
  const vedrin::run_context run_{diagnostics_};
  const vedrin::osek::model_context context_{run_, nira::installed_modules()};
  oil_parser parser_{false, context_};
  parse_tree result_;
};

TEST_F(oil_parser_test, file_gives_one_root_clause_of_three_sections) {
  token_list tokens = nira_test::oil_tokens(
      "OIL_VERSION = \"2.5\"; IMPLEMENTATION std { CANDRV { }; }; CPU c { };");
  ASSERT_TRUE(parser_.parse_tokens(tokens.begin(), tokens.end(), result_));
  ASSERT_EQ(result_.size(), 1u);
  EXPECT_EQ(nira_test::dump_tree(result_[0]),
            "[[OIL_VERSION = 2.5 [] ;] [IMPLEMENTATION std { [[CANDRV { [] } [] ;]] } [] ;] "
            "[CPU c { [] } [] ;]]");
  EXPECT_EQ(diagnostics_.str(), "");
}

// Nothing may follow the CPU section: the objects there would be dropped.
// The first token after it is the error; the notes say where the section
// closed and, for a second CPU section, that there is only one.
TEST_F(oil_parser_test, token_after_the_cpu_section_is_a_syntax_error) {
  const std::string head = "OIL_VERSION = \"2.5\"; IMPLEMENTATION std { CANDRV { }; };\nCPU c {\n}";
  const std::string closed_on_3 =
      "nira: test.oil:3: note: the CPU section `c' ends here; every object goes inside its braces\n";
  const struct {
    const char* what;
    std::string tail;  // after the closing brace of the CPU section
    std::string diagnostics;
  } cases[] = {
      {"words and punctuation", ";\ngarbage here ;;; {",
       "nira: test.oil:4: error: syntax error before `garbage'\n" + closed_on_3},
      {"an object after a `};' typed one line too early", ";\n  CANDRV late { };\n};",
       "nira: test.oil:4: error: syntax error before `CANDRV'\n" + closed_on_3},
      {"a lone semicolon", ";\n;", "nira: test.oil:4: error: syntax error before `;'\n" + closed_on_3},
      {"a second CPU section", ";\nCPU other { CANDRV d { }; };",
       "nira: test.oil:4: error: syntax error before `CPU'\n" + closed_on_3 +
           "nira: test.oil:4: note: a configuration has one CPU section: move these objects into "
           "`c'\n"},
      {"a description between the brace and the semicolon", " : \"the ECU\"\n;\nx",
       "nira: test.oil:5: error: syntax error before `x'\n" + closed_on_3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    diagnostics_.str("");
    token_list tokens = nira_test::oil_tokens(head + c.tail);
    EXPECT_THROW(parser_.parse_tokens(tokens.begin(), tokens.end(), result_),
                 vedrin::reporter::terminator);
    EXPECT_EQ(diagnostics_.str(), c.diagnostics);
    EXPECT_TRUE(result_.empty());
  }
}

TEST_F(oil_parser_test, empty_token_list_is_reported_without_position) {
  token_list tokens;
  EXPECT_THROW(parser_.parse_tokens(tokens.begin(), tokens.end(), result_),
               vedrin::reporter::terminator);
  EXPECT_EQ(diagnostics_.str(), "nira: error: syntax error before `EOF'\n");
  EXPECT_TRUE(result_.empty());
}

// A section whose definition list cannot start would fail without a word;
// it names the token that stopped it.
TEST_F(oil_parser_test, implementation_without_definitions_is_a_syntax_error) {
  token_list tokens =
      nira_test::oil_tokens("OIL_VERSION = \"2.5\"; IMPLEMENTATION std { }; CPU c { };");
  EXPECT_THROW(parser_.parse_tokens(tokens.begin(), tokens.end(), result_),
               vedrin::reporter::terminator);
  EXPECT_TRUE(result_.empty());
  EXPECT_EQ(diagnostics_.str(),
            "nira: test.oil:1: error: syntax error before `}'\n"
            "nira: test.oil:1: note: expected an object type after `{'\n");
}

TEST_F(oil_parser_test, object_entry_parses_one_object_item) {
  token_list tokens = nira_test::oil_tokens("CANNM n { NODE = CANNODE_A; };\n");
  ASSERT_TRUE(parser_.parse_object(tokens.begin(), tokens.end(), result_));
  ASSERT_EQ(result_.size(), 1u);
  EXPECT_EQ(nira_test::dump_tree(result_[0]), "[[CANNM n] { [[[NODE] = [CANNODE_A] [] ;] []] } [] ;]");
}

// The scheduler resource text of the -os= step: RESOURCE is no object type
// of this build, so the text is no object and the entry says so quietly.
TEST_F(oil_parser_test, object_entry_declines_an_unregistered_type) {
  token_list tokens =
      nira_test::oil_tokens("RESOURCE RES_SCHEDULER { RESOURCEPROPERTY = STANDARD; };\n");
  EXPECT_FALSE(parser_.parse_object(tokens.begin(), tokens.end(), result_));
  EXPECT_EQ(diagnostics_.str(), "");
}

// Tokens come from the OIL lexer and run across line ends; each keeps the
// position of its own line. A list that already holds tokens is added to.
TEST_F(oil_parser_test, tokenize_runs_the_lexer_over_every_line) {
  auto file = std::make_shared<const std::string>("in.oil");
  const vedrin::source_text text{{"OIL_VERSION = \"2.5\";\n", {file, 1}},
                                 {"\n", {file, 2}},
                                 {"CPU c { CANDRV d\n", {file, 7}},
                                 {"; };\n", {file, 8}}};
  token_list tokens(1);
  parser_.tokenize(text, tokens);
  std::string seen;
  for (const auto& t : tokens) {
    seen += std::to_string(t.kind) + ":" + t.text() + "@" + std::to_string(t.position.line()) + " ";
  }
  EXPECT_EQ(seen,
            "0:@0 16:OIL_VERSION@1 14:=@1 4:2.5@1 12:;@1 17:CPU@7 5:c@7 6:{@7 18:CANDRV@7 5:d@7 "
            "12:;@8 7:}@8 12:;@8 ");
  EXPECT_EQ(tokens.back().position.file(), "in.oil");
}

}  // namespace
