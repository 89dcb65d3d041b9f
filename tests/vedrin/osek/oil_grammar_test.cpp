// The OIL grammar: the clause shape of every rule (the model reads clauses
// by position), which mismatches are reported and which fail quietly, the
// nesting limits, and lists long enough to need the loop matchers.
#include "vedrin/osek/oil_grammar.h"

#include <string>

#include <gtest/gtest.h>

#include "support/oil_tokens.h"
#include "support/rule_outcome.h"

namespace {

namespace g = vedrin::osek::oil_grammar;
using nira_test::rule_outcome;
using vedrin::syntax::rule_function;

// Each call makes its own tokens from the text. Their positions name test.oil and count lines from
// 1, which is what the expected diagnostics below rely on.
rule_outcome run(rule_function rule, const std::string& text) {
  return nira_test::run_rule(rule, nira_test::oil_tokens(text));
}

// One accepted input and the exact tree it must give. A row that changes here means that code
// reading the clause by index has to change with it.
struct shape_case {
  const char* rule_name;
  rule_function rule;
  const char* input;
  // Plain brackets are a tree array and '[' in quotes is a bracket token of the input; [] is an
  // optional part that was absent but keeps its place. Integer forms thus have eight entries:
  // type, WITH_AUTO, range, name, multiple, default, description and semicolon. STRING, DATATYPE
  // and SYMBOLNAME have no range entry, so their name is at index 2 instead of 3, and a reference
  // definition has its name at index 1. Strings are shown without their quotes.
  const char* shape;
  // Empty when the rule takes the whole input. A list rule leaves the closing brace here, since
  // the brace belongs to the rule around it.
  const char* rest;  // tokens the rule leaves to its caller
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// shape_case. Without it a failing row would be printed as raw bytes.
void PrintTo(const shape_case& c, std::ostream* os) { *os << c.rule_name << ": " << c.input; }

const char* const uint32_a = "[UINT32 [] [] [A] [] [] [] ;]";

// Lists nest to the right, and they end in two ways. Attribute definitions, objects and parameters
// may be empty and end in [], so two parameters are [first [second []]]. Object definitions and
// comma lists need at least one entry and end with the last one alone: `1, 0x2, 3` is [[1] ,
// [[0x2] , [[3]]]]. An object with a body has six entries and one without has three, so the place
// of its description depends on the form. Type keywords such as CANDRV and CANNODE also appear as
// attribute and parameter names.
const shape_case shape_cases[] = {
    {"version_statement", g::version_statement, "OIL_VERSION = \"2.5\";",
     "[OIL_VERSION = 2.5 [] ;]", ""},
    {"version_statement", g::version_statement, "OIL_VERSION = \"2.5\" : \"first\";",
     "[OIL_VERSION = 2.5 [: first] ;]", ""},
    {"description_part", g::description_part, ": \"text\" ;", "[: text]", ";"},
    {"description_part", g::description_part, ";", "[]", ";"},
    {"implementation_section", g::implementation_section,
     "IMPLEMENTATION std { CANDRV { }; } : \"d\";",
     "[IMPLEMENTATION std { [[CANDRV { [] } [] ;]] } [: d] ;]", ""},
    {"object_definitions", g::object_definitions, "CANDRV { }; CANNM { }; }",
     "[[CANDRV { [] } [] ;] [[CANNM { [] } [] ;]]]", "}"},
    {"object_definition", g::object_definition, "CANDRV { UINT32 A; } : \"drv\";",
     "[CANDRV { [[[UINT32 [] [] [A] [] [] [] ;]] []] } [: drv] ;]", ""},
    {"attribute_definitions", g::attribute_definitions, "UINT32 A; CANNODE_TYPE B; }",
     "[[[UINT32 [] [] [A] [] [] [] ;]] [[[CANNODE_TYPE [B] [] [] ;]] []]]", "}"},
    {"attribute_definitions", g::attribute_definitions, "}", "[]", "}"},
    {"attribute_item", g::attribute_item, "UINT32 A;", "[[UINT32 [] [] [A] [] [] [] ;]]", ""},
    {"attribute_item", g::attribute_item, "CANNODE_TYPE B;", "[[CANNODE_TYPE [B] [] [] ;]]", ""},
    {"integer form", g::attribute_definition, "UINT32 WITH_AUTO [1..10] A [] = 5 : \"a\";",
     "[UINT32 [WITH_AUTO] ['[' [1] .. [10] ']'] [A] ['[' ']'] [= [5]] [: a] ;]", ""},
    {"integer form", g::attribute_definition, "INT32 [1, 0x2, 3] A = AUTO;",
     "[INT32 [] ['[' [[1] , [[0x2] , [[3]]]] ']'] [A] [] [= AUTO] [] ;]", ""},
    {"integer form", g::attribute_definition, "UINT64 A = NO_DEFAULT;",
     "[UINT64 [] [] [A] [] [= NO_DEFAULT] [] ;]", ""},
    {"integer form", g::attribute_definition, "INT64 CANDRV = 0x10;",
     "[INT64 [] [] [CANDRV] [] [= [0x10]] [] ;]", ""},
    {"FLOAT form", g::attribute_definition, "FLOAT [1.0..2.5] F = 1.5;",
     "[FLOAT [] ['[' 1.0 .. 2.5 ']'] [F] [] [= 1.5] [] ;]", ""},
    {"FLOAT form", g::attribute_definition, "FLOAT WITH_AUTO F = 2;",
     "[FLOAT [WITH_AUTO] [] [F] [] [= 2] [] ;]", ""},
    {"ENUM form", g::attribute_definition, "ENUM [A, B { UINT32 X; } : \"b\"] E [] = A;",
     "[ENUM [] ['[' [[A [] []] , [[B [{ [[[UINT32 [] [] [X] [] [] [] ;]] []] }] [: b]]]] ']'] [E] "
     "['[' ']'] [= A] [] ;]",
     ""},
    {"STRING form", g::attribute_definition, "STRING S = \"x\" : \"s\";",
     "[STRING [] [S] [] [= x] [: s] ;]", ""},
    {"BOOLEAN form", g::attribute_definition,
     "BOOLEAN [TRUE { UINT32 A; }, FALSE : \"no\"] B = TRUE;",
     "[BOOLEAN [] ['[' TRUE [{ [[[UINT32 [] [] [A] [] [] [] ;]] []] }] [] , FALSE [] [: no] ']'] "
     "[B] [] [= TRUE] [] ;]",
     ""},
    {"BOOLEAN form", g::attribute_definition, "BOOLEAN B = NO_DEFAULT;",
     "[BOOLEAN [] [] [B] [] [= NO_DEFAULT] [] ;]", ""},
    {"DATATYPE form", g::attribute_definition, "DATATYPE WITH_AUTO D = AUTO;",
     "[DATATYPE [WITH_AUTO] [D] [] [= AUTO] [] ;]", ""},
    {"SYMBOLNAME form", g::attribute_definition, "SYMBOLNAME N [];",
     "[SYMBOLNAME [] [N] ['[' ']'] [] [] ;]", ""},
    {"reference_definition", g::reference_definition, "CANDRV_TYPE CANDRV [] : \"r\";",
     "[CANDRV_TYPE [CANDRV] ['[' ']'] [: r] ;]", ""},
    {"cpu_section", g::cpu_section, "CPU c { } ;", "[CPU c { [] } [] ;]", ""},
    {"objects", g::objects, "CANDRV a; CANNM b { }; }",
     "[[[CANDRV a] [] ;] [[[CANNM b] { [] } [] ;] []]]", "}"},
    {"object_item", g::object_item, "CANDRV a : \"x\";", "[[CANDRV a] [: x] ;]", ""},
    {"object_item", g::object_item, "CANDRV a { X = 1; } : \"x\";",
     "[[CANDRV a] { [[[X] = [[1]] [] ;] []] } [: x] ;]", ""},
    {"parameters", g::parameters, "A = 1; B = 2; }",
     "[[[A] = [[1]] [] ;] [[[B] = [[2]] [] ;] []]]", "}"},
    {"parameter", g::parameter, "CANNODE = n : \"d\";", "[[CANNODE] = [n] [: d] ;]", ""},
    {"parameter_value", g::parameter_value, "NAME { A = 1; } ;", "[NAME { [[[A] = [[1]] [] ;] []] }]",
     ";"},
    {"parameter_value", g::parameter_value, "AUTO ;", "[AUTO]", ";"},
    {"parameter_value", g::parameter_value, "TRUE { } ;", "[TRUE { [] }]", ";"},
    {"parameter_value", g::parameter_value, "FALSE ;", "[FALSE]", ";"},
    {"parameter_value", g::parameter_value, "0x1F ;", "[[0x1F]]", ";"},
    {"parameter_value", g::parameter_value, "1.5 ;", "[1.5]", ";"},
    {"parameter_value", g::parameter_value, "\"s\" ;", "[s]", ";"},
};

class oil_grammar_shapes : public ::testing::TestWithParam<shape_case> {};

TEST_P(oil_grammar_shapes, clause) {
  const shape_case& c = GetParam();
  // The outcome is compared as a whole: the empty last field means that a matching rule must not
  // have reported anything either, for instance from an alternative it tried and gave up.
  EXPECT_EQ(run(c.rule, c.input), (rule_outcome{true, c.shape, c.rest, ""}));
}

// The rows become tests named by their index, so a row inserted in the middle renumbers those
// after it; the printed rule name and input identify a row more reliably.
INSTANTIATE_TEST_SUITE_P(every_rule, oil_grammar_shapes, ::testing::ValuesIn(shape_cases));

const char* const header =
    "OIL_VERSION = \"2.5\";\n"
    "IMPLEMENTATION std { CANDRV { UINT32 A; }; };\n";

// The three sections stand side by side in one array, in file order, not nested like the entries
// of a list. The model can therefore take version, implementation and CPU at indexes 0, 1 and 2.
TEST(oil_grammar, whole_file) {
  rule_outcome result = run(g::oil_file, std::string(header) + "CPU c { CANDRV d { A = 1; }; };");
  EXPECT_EQ(result, (rule_outcome{true,
                                  "[[OIL_VERSION = 2.5 [] ;] "
                                  "[IMPLEMENTATION std { [[CANDRV { [[[UINT32 [] [] [A] [] [] [] ;]] []] } [] ;]] } [] ;] "
                                  "[CPU c { [[[CANDRV d] { [[[A] = [[1]] [] ;] []] } [] ;] []] } [] ;]]",
                                  "", ""}));
}

// A match does not mean that the input was used up: the rule stops behind the semicolon of the CPU
// section and leaves the remaining tokens, even ones that could begin nothing, to its caller.
TEST(oil_grammar, text_after_the_cpu_section_is_left_over) {
  rule_outcome result = run(g::oil_file, std::string(header) + "CPU c { }; garbage ; {");
  EXPECT_TRUE(result.matched);
  EXPECT_EQ(result.rest, "garbage ; {");
}

// One rejected input and the complete text it must report, including the file and line prefix and
// the final newline.
struct error_case {
  const char* name;
  rule_function rule;
  const char* input;
  const char* diagnostic;  // empty: the rule fails without a message
};

void PrintTo(const error_case& c, std::ostream* os) { *os << c.name; }

// The token named is where the parser stood when it gave up, which is not always where the mistake
// is. In `A = 1; X = ;` the list ends after A, the object then wants its closing brace, and X is
// named. In `[1, 2,]` the list ends after 2, so the second comma is named, and `[1..]` is read
// again as a list of just 1, which leaves the dots. After an opened brace there is no such
// retreat: `X = Y { Z = 1; ; }` names the stray semicolon. An input that ends too early is
// reported as EOF on the line of its last token.
const error_case error_cases[] = {
    {"file without OIL_VERSION", g::oil_file, "IMPLEMENTATION std { CANDRV { }; };",
     "nira: test.oil:1: error: syntax error before `IMPLEMENTATION'\n"},
    {"version statement cut off", g::oil_file, "OIL_VERSION = \"2.5\"",
     "nira: test.oil:1: error: syntax error before `EOF'\n"},
    {"IMPLEMENTATION where CPU belongs", g::oil_file,
     "OIL_VERSION = \"2.5\";\nIMPLEMENTATION std { CANDRV { }; };\nIMPLEMENTATION x { };",
     "nira: test.oil:3: error: missing `CPU' before IMPLEMENTATION\n"},
    {"CPU where IMPLEMENTATION belongs", g::oil_file, "OIL_VERSION = \"2.5\";\nCPU c { };",
     "nira: test.oil:2: error: missing `IMPLEMENTATION' before CPU\n"},
    {"empty IMPLEMENTATION names the closing brace", g::oil_file,
     "OIL_VERSION = \"2.5\";\nIMPLEMENTATION std { };\nCPU c { };",
     "nira: test.oil:2: error: syntax error before `}'\n"},
    {"unknown object type in IMPLEMENTATION", g::oil_file,
     "OIL_VERSION = \"2.5\";\nIMPLEMENTATION std {\n TASK { };\n};\nCPU c { };",
     "nira: test.oil:3: error: syntax error before `TASK'\n"},
    {"IMPLEMENTATION cut off after its brace", g::oil_file,
     "OIL_VERSION = \"2.5\";\nIMPLEMENTATION std {\n",
     "nira: test.oil:2: error: syntax error before `EOF'\n"},
    {"file cut off after the CPU brace", g::oil_file,
     "OIL_VERSION = \"2.5\";\nIMPLEMENTATION std { CANDRV { }; };\nCPU c\n{\n",
     "nira: test.oil:4: error: syntax error before `EOF'\n"},
    {"unregistered object type OS", g::cpu_section, "CPU c { OS os { }; };",
     "nira: test.oil:1: error: syntax error before `OS'\n"},
    {"unregistered object type TASK after a good object", g::cpu_section,
     "CPU c { CANDRV d; TASK t; };", "nira: test.oil:1: error: syntax error before `TASK'\n"},
    {"object without name", g::cpu_section, "CPU c { CANDRV { }; };",
     "nira: test.oil:1: error: syntax error before `{'\n"},
    {"object without semicolon", g::cpu_section, "CPU c { CANDRV a { } CANDRV b; };",
     "nira: test.oil:1: error: syntax error before `CANDRV'\n"},
    {"parameter value missing ends the list before it", g::object_item,
     "CANDRV a { A = 1; X = ; };", "nira: test.oil:1: error: syntax error before `X'\n"},
    {"parameter without equals sign", g::object_item, "CANDRV a { X 1; };",
     "nira: test.oil:1: error: syntax error before `1'\n"},
    {"nested value without closing brace", g::object_item, "CANDRV a { X = Y { Z = 1; ; };",
     "nira: test.oil:1: error: syntax error before `;'\n"},
    {"range with a third number", g::attribute_definition, "UINT32 [1..5 7] A;",
     "nira: test.oil:1: error: syntax error before `7'\n"},
    {"range without its second number falls back to a list", g::attribute_definition,
     "UINT32 [1..] A;", "nira: test.oil:1: error: syntax error before `..'\n"},
    {"list ending in a comma", g::attribute_definition, "UINT32 [1, 2,] A;",
     "nira: test.oil:1: error: syntax error before `,'\n"},
    {"FALSE before TRUE", g::attribute_definition, "BOOLEAN [FALSE, TRUE] B;",
     "nira: test.oil:1: error: missing `TRUE' before FALSE\n"},
    {"float range with an integer", g::attribute_definition, "FLOAT [1..2] F;",
     "nira: test.oil:1: error: syntax error before `1'\n"},
    {"ENUM without brackets", g::attribute_definition, "ENUM E;",
     "nira: test.oil:1: error: syntax error before `E'\n"},
    {"multiple not closed", g::attribute_definition, "STRING S [ = \"x\";",
     "nira: test.oil:1: error: syntax error before `='\n"},
    {"unknown word in a definition list", g::object_definition, "CANDRV { UINT32 A; WORD B; };",
     "nira: test.oil:1: error: syntax error before `WORD'\n"},
    {"object definition without brace", g::object_definition, "CANDRV UINT32 A;",
     "nira: test.oil:1: error: syntax error before `UINT32'\n"},
};

class oil_grammar_errors : public ::testing::TestWithParam<error_case> {};

// The tree and the position after a failure are not compared, so nothing here promises callers
// what either holds once a rule has failed.
TEST_P(oil_grammar_errors, diagnostic) {
  const error_case& c = GetParam();
  rule_outcome result = run(c.rule, c.input);
  EXPECT_FALSE(result.matched);
  // Comparing the complete text also catches a second message that follows the expected one.
  EXPECT_EQ(result.diagnostic, c.diagnostic);
}

INSTANTIATE_TEST_SUITE_P(commit_rules, oil_grammar_errors, ::testing::ValuesIn(error_cases));

// --- Nesting limits --------------------------------------------------------

// An object whose parameter values nest `levels` braces deep, one level per
// line: line 1 opens the object, line k + 1 opens level k.
std::string nested_values(int levels) {
  // With one level this gives `CANDRV a {`, `V = X {` and `V = 1; }; };` on three lines. The
  // opening lines are what later ties a reported line to a depth; the closing braces all share the
  // last line.
  std::string text = "CANDRV a {\n";
  for (int i = 0; i < levels; ++i) text += "V = X {\n";
  text += "V = 1;";
  for (int i = 0; i < levels; ++i) text += " };";
  return text + " };";
}

// ENUM definitions nesting `levels` deep, level k opened on line k.
std::string nested_definitions(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "ENUM [A {\n";
  text += "UINT32 X;";
  for (int i = 0; i < levels; ++i) text += " }] E;";
  return text;
}

// The limit itself is still allowed. Only the braces of values count: the object's own brace comes
// on top of the 256 levels, and the innermost `V = 1` has none.
TEST(oil_grammar_nesting, values_up_to_the_limit_parse) {
  EXPECT_TRUE(run(g::object_item, nested_values(g::max_value_nesting)).matched);
}

TEST(oil_grammar_nesting, values_beyond_the_limit_are_reported_at_the_brace) {
  EXPECT_EQ(run(g::object_item, nested_values(g::max_value_nesting + 1)).diagnostic,
            "nira: test.oil:258: error: nesting of parameter values deeper than 256 levels\n");
  // The depth count unwinds with the error: the next parse starts from zero.
  EXPECT_TRUE(run(g::object_item, nested_values(g::max_value_nesting)).matched);
}

TEST(oil_grammar_nesting, definitions_up_to_the_limit_parse) {
  EXPECT_TRUE(run(g::attribute_definition, nested_definitions(g::max_definition_nesting)).matched);
}

TEST(oil_grammar_nesting, definitions_beyond_the_limit_are_reported_at_the_brace) {
  EXPECT_EQ(
      run(g::attribute_definition, nested_definitions(g::max_definition_nesting + 1)).diagnostic,
      "nira: test.oil:129: error: nesting of attribute definitions deeper than 128 levels\n");
  // Parsing exactly to the limit makes this sensitive: if the failed parse had left even one level
  // counted, the innermost definition would now be number 129 and be refused.
  EXPECT_TRUE(run(g::attribute_definition, nested_definitions(g::max_definition_nesting)).matched);
}

// Nesting this deep overflowed the stack before the limit existed.
TEST(oil_grammar_nesting, hundred_thousand_braces_are_one_error) {
  std::string text = "CANDRV a { ";
  for (int i = 0; i < 100000; ++i) text += "V = X { ";
  rule_outcome result = run(g::object_item, text);
  EXPECT_FALSE(result.matched);
  // One message and no more: the rules that were open when the limit was hit must not add a syntax
  // error of their own while they return.
  EXPECT_EQ(result.diagnostic,
            "nira: test.oil:1: error: nesting of parameter values deeper than 256 levels\n");
}

// --- Long lists ------------------------------------------------------------

TEST(oil_grammar_lists, hundred_thousand_parameters) {
  // Each parameter nests the rest of the list one array deeper, so this list makes a tree about
  // 100000 arrays deep. Code that handles such a list by recursion would need as many stack
  // frames.
  const int count = 100000;
  std::string text = "CANDRV a {\n";
  for (int i = 0; i < count; ++i) text += "P = " + std::to_string(i) + ";\n";
  // Kept in a variable because the rule works on iterators into this list, which must stay alive
  // while they are used.
  vedrin::syntax::token_list tokens = nira_test::oil_tokens(text + "};");
  vedrin::syntax::token_iterator position = tokens.begin();
  vedrin::syntax::parse_tree output;
  output.report_to(nira_test::english_diagnostics());
  // Called directly instead of through run(), since the tree itself is examined below and not its
  // printed shape. The assertion has to stop the test on failure, because output[0] is read next.
  ASSERT_TRUE(g::object_item(position, tokens.end(), output));
  // The object clause is [[CANDRV a] { parameters } [] ;], so index 2 is the parameter list.
  const vedrin::syntax::tree_array& item = *output[0].get_tree_array();
  int seen = 0;
  std::string last;
  // Each step reads a pair of parameter and remaining list, and the empty array marks the end.
  // Moving along index 1 in a loop keeps the stack flat whatever the length.
  for (const auto* rest = item[2].get_tree_array(); !rest->empty();
       rest = (*rest)[1].get_tree_array()) {
    // For `P = 7;` the parameter clause is [[P] = [[7]] [] ;]. Index 2 is the value [[7]], its
    // first entry is the number clause [7], and the first entry of that is the token.
    const auto& value = *(*(*rest)[0].get_tree_array())[2].get_tree_array();
    last = (*value[0].get_tree_array())[0].get_token()->value();
    ++seen;
  }
  EXPECT_EQ(seen, count);
  // Together with the count this shows that the order is kept: the innermost pair must hold the
  // parameter written last, 99999.
  EXPECT_EQ(last, std::to_string(count - 1));
}

}  // namespace
