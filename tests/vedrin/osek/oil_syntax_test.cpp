#include "vedrin/osek/oil_syntax.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/oil_tokens.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace {

using namespace oil_syntax;

const char* kind_name(int kind) {
  switch (kind) {
    case integer_literal: return "int";
    case hex_literal: return "hex";
    case float_literal: return "float";
    case string_literal: return "string";
    case identifier: return "id";
    case range: return "range";
    case boolean_keyword: return "bool";
    case version_keyword: return "version";
    case section_keyword: return "section";
    case object_keyword: return "object";
    case type_keyword: return "type";
    case reference_keyword: return "reference";
    case other: return "other";
    case attached_name: return "attached";
    default: return "punct";
  }
}

// Every line of the text becomes one source line at a.oil:1, a.oil:2, ...
source_text make_text(const std::string& input) {
  // getline drops the newline and the loop puts one back, so the last line gets a newline even if
  // the input had none. Empty input gives no lines at all. Lines without a newline have to be
  // built by hand, as tokens_at_line_ends does.
  source_text text;
  std::istringstream in(input);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    text.push_back(source_line{line + "\n", source_position("a.oil", ++number)});
  }
  return text;
}

// A text with the tokens and the complete diagnostics it must give; an empty diagnostics string
// means that nothing may be reported.
struct lex_case {
  const char* input;
  const char* expected_tokens;
  const char* expected_diagnostics;
};

class oil_syntax_test : public ::testing::Test {
 protected:

  bool shift_jis_ = false;  // -sjis of the test's run

  // The tokens as "kind:value@line" separated by blanks, "stopped" for a
  // run that ended; the diagnostics are left in diagnostics_. The text is
  // cut twice, token by token with next_token and whole with tokenize,
  // which must give the same tokens and the same diagnostics.
  std::string tokens(const std::string& input) { return tokens_of(make_text(input)); }
  std::string tokens_of(const source_text& text) {
    const std::string one_by_one = cut(text, false);
    const std::string diagnostics = diagnostics_.str();
    const std::string whole = cut(text, true);
    EXPECT_EQ(one_by_one, whole) << "tokenize differs from next_token";
    EXPECT_EQ(diagnostics, diagnostics_.str()) << "tokenize reports differently";
    return whole;
  }
  std::string cut(const source_text& text, bool whole) {
    diagnostics_.str("");
    separator lexer(english_, shift_jis_, &nira_test::installed_keywords());
    syntax::token_list list;
    std::string out;
    const auto write = [&out](const syntax::token& t) {
      if (!out.empty()) out += ' ';
      out += std::string(kind_name(t.kind)) + ":" + t.text() + "@" + std::to_string(t.position.line());
    };
    try {
      if (whole) {
        lexer.tokenize(text, list);
      } else {
        syntax::text_iterator next(text, false);
        const syntax::text_iterator end(text, true);
        syntax::token t;
        while (lexer.next_token(next, end, t)) list.append(t);
      }
    } catch (const reporter::terminator&) {
      return "stopped";
    }
    for (const syntax::token& t : list) write(t);
    return out;
  }

  // Taking the array by reference lets the compiler deduce its length, so a case table needs no
  // count or end mark.
  template <std::size_t n>
  void run_cases(const lex_case (&cases)[n]) {
    for (const lex_case& c : cases) {
      EXPECT_EQ(c.expected_tokens, tokens(c.input)) << c.input;
      EXPECT_EQ(c.expected_diagnostics, diagnostics_.str()) << c.input;
    }
  }

  std::ostringstream diagnostics_;
  const run_diagnostics english_{diagnostics_};
};

TEST_F(oil_syntax_test, numbers) {
  const lex_case cases[] = {
      {"0 0.5 10", "int:0@1 float:0.5@1 int:10@1", ""},
      {"0x1f 0x", "hex:0x1f@1 hex:0x@1", ""},
      {"0X1F", "hex:0x1F@1", "nira: a.oil:1: warning: not support hexadecimal number following `0X'\n"},
      {"\n007", "stopped", "nira: a.oil:2: error: not support octal numbers in OIL\n"},
      {"1.5e-3 2E10 3e+7", "float:1.5e-3@1 float:2E10@1 float:3e+7@1", ""},
      {"1.e5", "int:1@1 other:.@1 id:e5@1", ""},
      {"1..5", "int:1@1 range:..@1 int:5@1", ""},
      {"1e 2e+", "int:1@1 attached:e@1 int:2@1 attached:e@1 other:+@1", ""},
      {"0x1e5 0x1.5", "hex:0x1e5@1 hex:0x1@1 other:.@1 int:5@1", ""},
      {"- 12 +0.5 -1e3", "int:-12@1 float:+0.5@1 float:-1e3@1", ""},
      {"-\n\n5", "int:-5@3", ""},
      {"-abc +", "other:-@1 id:abc@1 other:+@1", ""},
      {"-0x10", "stopped", "nira: a.oil:1: error: hexadecimal litral with sign is not supported in OIL\n"},
  };
  run_cases(cases);
}

// A name right after a number is one word with it (`100ms'): the name says
// so by its kind, whichever way the number was read. A blank, another
// token or a keyword in between keeps the plain kinds.
TEST_F(oil_syntax_test, names_attached_to_numbers) {
  const lex_case cases[] = {
      {"100ms 311h 0x31G -5k", "int:100@1 attached:ms@1 int:311@1 attached:h@1 hex:0x31@1 attached:G@1 "
                               "int:-5@1 attached:k@1", ""},
      {"100 ms 5;x 7TRUE", "int:100@1 id:ms@1 int:5@1 punct:;@1 id:x@1 int:7@1 bool:TRUE@1", ""},
      // Read by the scanner for numbers that do not end in their line
      // plainly: a fraction, an exponent, a number at the end of a line.
      {"1.5s 2e3Hz 0x1Fh", "float:1.5@1 attached:s@1 float:2e3@1 attached:Hz@1 hex:0x1F@1 attached:h@1", ""},
      {"10\nms", "int:10@1 id:ms@2", ""},
  };
  run_cases(cases);
}

// The value is the text between the quotes, and the position is the line where the string ends. A
// backslash escapes nothing: in `"a\" x` the second quote closes the string, and the backslash
// only causes a warning. For an open string the error is on the last line read and the note on the
// line of the opening quote.
TEST_F(oil_syntax_test, strings) {
  const lex_case cases[] = {
      {"\"abc\" \"\"", "string:abc@1 string:@1", ""},
      {"\"a // b\"", "string:a // b@1", ""},
      {"\"a\\\" x", "string:a\\@1 id:x@1", "nira: a.oil:1: warning: cannot use C style escape sequence in OIL\n"},
      {"\"one\ntwo\"", "string:one\ntwo@2", ""},
      {"\"one\n\\two\"", "string:one\n\\two@2",
       "nira: a.oil:2: warning: cannot use C style escape sequence in OIL\n"},
      {"X \"open\n\n", "stopped",
       "nira: a.oil:2: error: unterminated string\n"
       "nira: a.oil:1: note: the string starts here\n"},
  };
  run_cases(cases);
}

// The second byte of a Shift-JIS character may be a backslash.
TEST_F(oil_syntax_test, shift_jis_strings) {
  const std::string input = "\"\x95\\\"";
  EXPECT_EQ("string:\x95\\@1", tokens(input));
  EXPECT_EQ("nira: a.oil:1: warning: cannot use C style escape sequence in OIL\n"
            "nira: a.oil:1: note: the `\\' is the second byte of a Shift-JIS character: the string "
            "holds Shift-JIS text, and `-sjis' reads it as such\n",
            diagnostics_.str());
  shift_jis_ = true;
  EXPECT_EQ("string:\x95\\@1", tokens(input));
  EXPECT_EQ("", diagnostics_.str());
  EXPECT_EQ("string:\\@1", tokens("\"\\\""));
  EXPECT_EQ("nira: a.oil:1: warning: cannot use C style escape sequence in OIL\n", diagnostics_.str());
}

// Keywords match in their exact case, so `true` and `Cpu` are names, and so are object types that
// are not registered, such as `OS`. A word reserved in C++ only brings a warning, while one
// reserved in C ends the run. Universal character names are part of a name, also when the
// backslash is written as a trigraph, which comes out as a backslash.
TEST_F(oil_syntax_test, names_and_keywords) {
  const lex_case cases[] = {
      {"TRUE FALSE OIL_VERSION IMPLEMENTATION CPU",
       "bool:TRUE@1 bool:FALSE@1 version:OIL_VERSION@1 section:IMPLEMENTATION@1 section:CPU@1", ""},
      {"UINT32 INT32 UINT64 INT64 FLOAT ENUM STRING BOOLEAN DATATYPE SYMBOLNAME",
       "type:UINT32@1 type:INT32@1 type:UINT64@1 type:INT64@1 type:FLOAT@1 type:ENUM@1 "
       "type:STRING@1 type:BOOLEAN@1 type:DATATYPE@1 type:SYMBOLNAME@1",
       ""},
      {"CANDRV CANCOMMON CANNODE CANNM CANCOM IPDU MESSAGE NETWORKMESSAGE",
       "object:CANDRV@1 object:CANCOMMON@1 object:CANNODE@1 object:CANNM@1 object:CANCOM@1 "
       "object:IPDU@1 object:MESSAGE@1 object:NETWORKMESSAGE@1",
       ""},
      {"CANDRV_TYPE NETWORKMESSAGE_TYPE IPDU_TYPE",
       "reference:CANDRV_TYPE@1 reference:NETWORKMESSAGE_TYPE@1 reference:IPDU_TYPE@1", ""},
      {"OS TASK true Cpu AUTO WITH_AUTO", "id:OS@1 id:TASK@1 id:true@1 id:Cpu@1 id:AUTO@1 id:WITH_AUTO@1",
       "nira: a.oil:1: warning: `true' is reserved word in language C++\n"},
      {"abc? ?x", "id:abc@1 other:?@1 other:?@1 id:x@1", ""},
      {"A\\u00C0B A?\?/u00c0B", "id:A\\u00C0B@1 id:A\\u00c0B@1", ""},
      {"\\U0001F600 \\u0024 \\u0040 \\u0060", "id:\\U0001F600@1 id:\\u0024@1 id:\\u0040@1 id:\\u0060@1", ""},
      // Rejected names: below 0xA0, a surrogate, too few digits.
      {"\\u0041 X\\uD800 \\u12", "other:\\@1 id:u0041@1 id:X@1 other:\\@1 id:uD800@1 other:\\@1 id:u12@1", ""},
      {"_x", "id:_x@1", "nira: a.oil:1: warning: `_x' is reserved identifier in language C\n"},
      {"A int", "stopped", "nira: a.oil:1: error: `int' is reserved word in language C\n"},
  };
  run_cases(cases);
}

TEST_F(oil_syntax_test, punctuation_and_positions) {
  const lex_case cases[] = {
      {"{}[],:;=", "punct:{@1 punct:}@1 punct:[@1 punct:]@1 punct:,@1 punct::@1 punct:;@1 punct:=@1", ""},
      {". .. ... % #", "other:.@1 range:..@1 range:..@1 other:.@1 other:%@1 other:#@1", ""},
      {"A\n  B =\n\n 1 ;", "id:A@1 id:B@2 punct:=@2 int:1@4 punct:;@4", ""},
      {"", "", ""},
      {"  \n\t\n", "", ""},
  };
  run_cases(cases);
  for (const auto& kind : {std::make_pair("{", left_brace), std::make_pair("}", right_brace),
                           std::make_pair("[", left_bracket), std::make_pair("]", right_bracket),
                           std::make_pair(",", comma), std::make_pair(":", colon),
                           std::make_pair(";", semicolon), std::make_pair("=", assign)}) {
    const source_text text = make_text(kind.first);
    separator lexer(english_, false, &nira_test::installed_keywords());
    syntax::text_iterator next(text, false);
    syntax::token t;
    ASSERT_TRUE(lexer.next_token(next, syntax::text_iterator(text, true), t));
    EXPECT_EQ(kind.second, t.kind) << kind.first;
  }
}

// Lines as an include or the last line of a file leave them: without a
// newline, so names and numbers reach the end of their line (and may go on
// in the next one), and lines holding only blanks.
TEST_F(oil_syntax_test, tokens_at_line_ends) {
  const struct {
    std::vector<const char*> lines;
    const char* expected_tokens;
  } cases[] = {
      {{"A", "B"}, "id:AB@2"},
      {{"12", "34 x"}, "int:1234@2 id:x@2"},
      {{"0x1", "f;"}, "hex:0x1f@2 punct:;@2"},
      {{"A = 1", ";"}, "id:A@1 punct:=@1 int:1@1 punct:;@2"},
      {{"  ", "", "\t", "X;"}, "id:X@4 punct:;@4"},
      {{"IPDU", " x"}, "object:IPDU@1 id:x@2"},
      {{"{ CAN", "ID = 0x400; }"}, "punct:{@1 id:CANID@2 punct:=@2 hex:0x400@2 punct:;@2 punct:}@2"},
      {{"a\\", "u00C0 b"}, "id:a\\u00C0@2 id:b@2"},
      {{"\"s", "t\" ."}, "string:st@2 other:.@2"},
  };
  for (const auto& c : cases) {
    source_text text;
    for (const char* line : c.lines) {
      // The size is taken before the line is added, so the first line gets number 1.
      text.push_back(source_line{line, source_position("a.oil", static_cast<int>(text.size()) + 1)});
    }
    EXPECT_EQ(c.expected_tokens, tokens_of(text)) << c.lines.front();
    EXPECT_EQ("", diagnostics_.str()) << c.lines.front();
  }
}

// An identifier of a million characters is one token.
TEST_F(oil_syntax_test, long_identifier) {
  const std::string name(1000000, 'A');
  // Work that recursed once per character could run out of stack on a name of this length.
  EXPECT_EQ("id:" + name + "@1", tokens(name));
}

}  // namespace
}  // namespace osek
}  // namespace vedrin
