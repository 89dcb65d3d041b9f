// A run builds each object as soon as it has read it, but says what a run
// that parsed the whole input first would say: the lexer's warnings and
// errors as the text is read, then a syntax error anywhere in the input
// before anything the build found, and what the build found (warnings,
// its error) only once the input is known to parse. Each case puts a
// finding of the build before a finding of the lexer or the parser, right
// after the IMPLEMENTATION section and again behind thousands of objects,
// so the reading has dropped the tokens of many objects before it meets
// the second finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "support/large_inputs.h"
#include "support/process.h"

namespace nira_test {
namespace {

const std::string implementation =
    many_objects_implementation("    SYMBOLNAME FUNC = \"f\";\n") + "CPU cpu0 {\n";
const int first_object_line =
    1 + static_cast<int>(std::count(implementation.begin(), implementation.end(), '\n'));

std::string ipdu(const std::string& name, const std::string& can_id, const std::string& function,
                 const std::string& more = "") {
  return "IPDU " + name + " { IPDUPROPERTY = RECEIVED { TIMEOUT = 1; }; CANID = " + can_id +
         "; FUNC = \"" + function + "\";" + more + " };\n";
}

struct reading_case {
  const char* name;
  std::string objects;  // one a line
  int status;
  // The diagnostics, "@N" standing for the line of the case's object N.
  std::vector<std::string> lines;
};

const std::string unknown_attribute = " NOPE = 1;";

const reading_case cases[] = {
    {"a build error, then a syntax error",
     ipdu("a", "1", "f", unknown_attribute) + ipdu("b", "2", "f") + "IPDU c { CANID = ; };\n", 1,
     {"nira: t.oil:@2: error: syntax error before `CANID'",
      "nira: t.oil:@2: note: expected a value after `='"}},
    {"a build warning, then a syntax error",
     ipdu("a", "1", "class") + ipdu("b", "2", "f") + "IPDU c { CANID = 3 };\n", 1,
     {"nira: t.oil:@2: error: syntax error before `}'", "nira: t.oil:@2: note: expected `;' after `3'"}},
    {"a build warning, then a lexer warning", ipdu("a", "1", "class") + ipdu("b", "0X2", "f"), 0,
     {"nira: t.oil:@1: warning: not support hexadecimal number following `0X'",
      "nira: t.oil:@0: warning: `class' is reserved word in language C++"}},
    {"a build error, then a lexer warning",
     ipdu("a", "1", "f", unknown_attribute) + ipdu("b", "0X2", "f"), 1,
     {"nira: t.oil:@1: warning: not support hexadecimal number following `0X'",
      "nira: t.oil:@0: error: undefined attribute `NOPE'",
      "nira: t.oil:@0: note: the attributes of IPDU `a' are SIZEINBITS, IPDUPROPERTY, CANID, FUNC, "
      "MESSAGEFORMAT"}},
    {"a build error, then a lexer error", ipdu("a", "1", "f", unknown_attribute) + ipdu("b", "017", "f"), 1,
     {"nira: t.oil:@1: error: not support octal numbers in OIL"}},
    {"a build error, then text after the CPU section",
     ipdu("a", "1", "f", unknown_attribute) + "};\n" + ipdu("z", "3", "f"), 1,
     {"nira: t.oil:@2: error: syntax error before `IPDU'",
      "nira: t.oil:@1: note: the CPU section `cpu0' ends here; every object goes inside its braces"}},
};

// `lines` with each "@N" replaced by the line number of object N when the
// case's objects start at line `first`, one line each.
std::string expected_text(const std::vector<std::string>& lines, int first) {
  std::string text;
  for (const std::string& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '@') {
        text += std::to_string(first + (line[++i] - '0'));
      } else {
        text += line[i];
      }
    }
    text += "\n";
  }
  return text;
}

class reading_order : public run_fixture {};

TEST_F(reading_order, what_the_build_finds_waits_for_the_whole_input_to_parse) {
  for (const int objects_before : {0, 3000}) {
    std::string before;
    for (int i = 0; i < objects_before; ++i) {
      before += ipdu("before_" + std::to_string(i), std::to_string(100 + i), "f");
    }
    for (const reading_case& c : cases) {
      write_file(work_.file("t.oil"), implementation + before + c.objects + "};\n");
      EXPECT_EQ(c.status, run({"t.oil"})) << c.name << ", " << objects_before;
      EXPECT_EQ(expected_text(c.lines, first_object_line + objects_before), diagnostics())
          << c.name << ", " << objects_before << " objects before";
    }
  }
}

}  // namespace
}  // namespace nira_test
