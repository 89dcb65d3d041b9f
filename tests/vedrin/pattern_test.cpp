// The sequence matcher on a toy grammar: clause shapes, the commit rules
// that decide between a quiet failure and a diagnostic, and the list
// matchers checked against the recursive tables they replace.
#include "vedrin/pattern.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/oil_tokens.h"
#include "support/rule_outcome.h"
#include "vedrin/reporter.h"

namespace {

using namespace vedrin::syntax;
using outcome = nira_test::rule_outcome;

enum toy_kind { word = 1, open = 2, close = 3, comma = 4, semi = 5, equals = 6 };

// "a = b ;" -> one token per blank-separated word; the kind comes from the
// first character; token i sits on line i + 1 of file "t", so a diagnostic
// shows which token it names.
token_list toy_tokens(const std::string& text) {
  token_list tokens;
  std::istringstream words(text);
  std::string w;
  auto file = std::make_shared<const std::string>("t");
  while (words >> w) {
    // Words such as "is" and "let" keep this kind too; a grammar table tells them apart by their
    // text alone.
    int kind = word;
    switch (w[0]) {
      case '(': kind = open; break;
      case ')': kind = close; break;
      case ',': kind = comma; break;
      case ';': kind = semi; break;
      case '=': kind = equals; break;
    }
    tokens.append({kind, w, vedrin::source_position(file, static_cast<int>(tokens.size()) + 1)});
  }
  return tokens;
}

outcome run_rule(rule_function rule, const std::string& input) {
  return nira_test::run_rule(rule, toy_tokens(input));
}

// --- The toy grammar -------------------------------------------------------

bool args(token_iterator& p, token_iterator e, parse_tree& out);

// statement = WORD ^"=" WORD ";"
constexpr element statement_table[] = {token_test(word), committed(token_test(equals)),
                                       token_test(word), token_test(semi), end_mark};
// A wrong first word fails quietly, so a caller could try something else. From "=" on, a wrong
// token is reported: "a ( b ;" gives an error at the second token. Running out of tokens right at
// "=" is still quiet.
bool statement(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(statement_table, p, e, out);
}

// keyword = WORD ^"is" WORD
constexpr element keyword_table[] = {token_test(word), committed(token_test(word, "is")),
                                     token_test(word), end_mark};
// The committed test asks for a text as well as a kind, so "a was b" has the right kind but is
// reported as a missing `is'.
bool keyword(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(keyword_table, p, e, out);
}

// let = "let" WORD ";"   (never commits)
constexpr element let_table[] = {token_test(word, "let"), token_test(word), token_test(semi),
                                 end_mark};
bool let(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(let_table, p, e, out);
}

// call = WORD ^args ";"
constexpr element call_table[] = {token_test(word), committed(sub_rule(args)), token_test(semi),
                                  end_mark};
// Since args can match nothing, a broken argument list surfaces at the ";" test. For "f ( x ;"
// args gives back its tokens, and ";" then meets "(" at the second token, which is the one the
// error names.
bool call(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(call_table, p, e, out);
}

// args = "(" WORD ")" | ()
constexpr element args_table[] = {token_test(open), token_test(word), token_test(close),
                                  end_mark};
// An end mark alone matches without taking a token and yields an empty clause. It has to be the
// last alternative, because those after it would not be reached.
constexpr element nothing[] = {end_mark};
constexpr const element* args_tables[] = {args_table, nothing, nullptr};
bool args(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_alternatives(args_tables, p, e, out);
}

// strict_call = WORD ^group ";"    group = "(" WORD ")"
constexpr element group_table[] = {token_test(open), token_test(word), token_test(close),
                                   end_mark};
// Same tokens as args but without the empty alternative, so this rule can really fail; strict_call
// needs that to show what a commit on a failing sub-rule does.
bool group(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(group_table, p, e, out);
}
constexpr element strict_call_table[] = {token_test(word), committed(sub_rule(group)),
                                         token_test(semi), end_mark};
// The commit changes how token tests fail, not how sub-rules do: for "f ( x ;" group fails without
// a message, and so does the whole rule.
bool strict_call(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(strict_call_table, p, e, out);
}

// choice = WORD "=" WORD | WORD ";"
constexpr element assign_form[] = {token_test(word), token_test(equals), token_test(word),
                                   end_mark};
constexpr element end_form[] = {token_test(word), token_test(semi), end_mark};
constexpr const element* choice_tables[] = {assign_form, end_form, nullptr};
// Neither table commits, which is what makes the fallback possible: "a ;" takes the word, fails
// quietly at "=", and the second table starts again at "a". A commit on "=" would turn that input
// into a syntax error.
bool choice(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_alternatives(choice_tables, p, e, out);
}

// An expected value of {} means a quiet failure: no match, no shape, no tokens left over and no
// diagnostic. Otherwise the fields come in that order, and the shape puts brackets around each
// clause.
struct rule_case {
  const char* name;
  rule_function rule;
  const char* input;
  outcome expected;
};

const rule_case rule_cases[] = {
    {"statement", statement, "a = b ;", {true, "[a = b ;]", "", ""}},
    {"tokens after a match are left", statement, "a = b ; c", {true, "[a = b ;]", "c", ""}},
    {"mismatch before the commit is quiet", statement, "( = b ;", {}},
    {"the commit mark's own test reports", statement, "a ( b ;",
     {false, "", "", "nira: t:2: error: syntax error before `('\n"}},
    {"committed wrong kind", statement, "a = b )",
     {false, "", "", "nira: t:4: error: syntax error before `)'\n"}},
    {"committed end of tokens names EOF at the last token", statement, "a = b",
     {false, "", "", "nira: t:3: error: syntax error before `EOF'\n"}},
    {"running out at the commit mark itself is quiet", statement, "a", {}},
    {"uncommitted wrong text is quiet", let, "var x ;", {}},
    {"text test", let, "let x ;", {true, "[let x ;]", "", ""}},
    {"committed wrong text", keyword, "a was b",
     {false, "", "", "nira: t:2: error: missing `is' before was\n"}},
    {"sub-rule clause nests", call, "f ( x ) ;", {true, "[f [( x )] ;]", "", ""}},
    {"empty alternative gives an empty clause", call, "f ;", {true, "[f [] ;]", "", ""}},
    {"a token test after a committed sub-rule reports", call, "f ( x ) )",
     {false, "", "", "nira: t:5: error: syntax error before `)'\n"}},
    {"an optional sub-rule that fell back leaves the token to the next test", call, "f ( x ;",
     {false, "", "", "nira: t:2: error: syntax error before `('\n"}},
    {"a failing sub-rule is quiet even when committed", strict_call, "f ( x ;", {}},
    {"a committed sub-rule failing at once is quiet", strict_call, "f ;", {}},
    {"running out inside an uncommitted sub-rule is quiet", strict_call, "f ( x", {}},
    {"first alternative", choice, "a = b", {true, "[a = b]", "", ""}},
    {"a later alternative starts from the same place", choice, "a ;", {true, "[a ;]", "", ""}},
    {"no alternative", choice, ")", {}},
    {"optional construct at a stranger", args, ")", {true, "[]", ")", ""}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// rule_case; failures then show the case name instead of raw bytes.
void PrintTo(const rule_case& c, std::ostream* os) { *os << c.name; }

class pattern_rules : public ::testing::TestWithParam<rule_case> {};

TEST_P(pattern_rules, match) {
  const rule_case& c = GetParam();
  EXPECT_EQ(run_rule(c.rule, c.input), c.expected) << c.name << ": " << c.input;
}

INSTANTIATE_TEST_SUITE_P(all, pattern_rules, ::testing::ValuesIn(rule_cases));

// --- Lists: the loops against the recursive tables --------------------------

// item = WORD ^";"  (commits, so errors inside items are compared too)
constexpr element item_table[] = {token_test(word), committed(token_test(semi)), end_mark};
bool item(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_sequence(item_table, p, e, out);
}
// Has no commit, so a list built from it fails quietly and leaves the decision to its caller.
bool name(token_iterator& p, token_iterator e, parse_tree& out) {
  static constexpr element table[] = {token_test(word), end_mark};
  return match_sequence(table, p, e, out);
}

// The recursive forms, written exactly as a grammar table would be.
bool recursive_zero(token_iterator& p, token_iterator e, parse_tree& out);
// The longer form must come first, or the list would end after one item. A sub-rule step fails
// when no token is left, even if the sub-rule could match nothing, so after the last item of "a ;
// b ;" this table fails and zero_last takes over.
constexpr element zero_more[] = {sub_rule(item), sub_rule(recursive_zero), end_mark};
constexpr element zero_last[] = {sub_rule(item), end_mark};
constexpr const element* zero_tables[] = {zero_more, zero_last, nothing, nullptr};
bool recursive_zero(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_alternatives(zero_tables, p, e, out);
}

bool recursive_one(token_iterator& p, token_iterator e, parse_tree& out);
constexpr element one_more[] = {sub_rule(item), sub_rule(recursive_one), end_mark};
// Without the empty alternative, a list with no item fails, and the last level is a lone item
// whether the tokens end there or a stranger follows.
constexpr const element* one_tables[] = {one_more, zero_last, nullptr};
bool recursive_one(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_alternatives(one_tables, p, e, out);
}

// list = name "," ^list | name   (the commit guards no token test)
bool recursive_separated(token_iterator& p, token_iterator e, parse_tree& out);
constexpr element separated_more[] = {sub_rule(name), token_test(comma),
                                      committed(sub_rule(recursive_separated)), end_mark};
// Ends the list and also catches a dangling comma: in "a , b ," the longer table fails after the
// comma, so "b" is matched alone and the comma is left for the caller.
constexpr element separated_last[] = {sub_rule(name), end_mark};
constexpr const element* separated_tables[] = {separated_more, separated_last, nullptr};
bool recursive_separated(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_alternatives(separated_tables, p, e, out);
}

// Wraps the loop in the signature of a rule, so that run_rule can run it and its recursive twin on
// the same input.
bool loop_zero(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_zero_or_more(item, p, e, out);
}
bool loop_one(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_one_or_more(item, p, e, out);
}
bool loop_separated(token_iterator& p, token_iterator e, parse_tree& out) {
  return match_separated(name, comma, p, e, out);
}

TEST(pattern_lists, repeated_lists_match_their_recursive_tables) {
  const char* inputs[] = {"",        "a ;",         "a ; )",   "a ; b ;",  "a ; b ; )",
                          "a ; b ; c ;", ")",       "a ; b",   "a ; b )",  "a )",
                          "a ; ( b ;"};
  // Whole outcomes are compared, so the loops must agree on the tokens left and the diagnostics
  // too. "a )" makes the item report an error, while "a ; b" runs out at the item's commit and
  // stays quiet.
  for (const char* input : inputs) {
    EXPECT_EQ(run_rule(loop_zero, input), run_rule(recursive_zero, input)) << input;
    EXPECT_EQ(run_rule(loop_one, input), run_rule(recursive_one, input)) << input;
  }
}

TEST(pattern_lists, separated_list_matches_its_recursive_table) {
  // In "a , , b" no name follows the first comma, so the list is just "a" and both commas are left
  // over.
  const char* inputs[] = {"",        "a",       "a , b",   "a , b , c", "a , b ,",
                          "a , b )", "a b",     ", a",     "a , , b",   "a , b , c ; d"};
  for (const char* input : inputs) {
    EXPECT_EQ(run_rule(loop_separated, input), run_rule(recursive_separated, input)) << input;
  }
}

// The shapes the model builders walk, spelled out once.
TEST(pattern_lists, right_nested_shapes) {
  // Each level holds an item and then the rest of the list. A stranger after the last item lets
  // the rest match as an empty clause, hence the closing [].
  EXPECT_EQ(run_rule(loop_zero, "a ; b ; c ; )").shape, "[[a ;] [[b ;] [[c ;] []]]]");
  // Here the tokens end after the last item, so its level has no second entry at all; code that
  // walks such a list must check the size before it reads the rest.
  EXPECT_EQ(run_rule(loop_zero, "a ; b ;").shape, "[[a ;] [[b ;]]]");
  EXPECT_EQ(run_rule(loop_zero, ")").shape, "[]");
  EXPECT_EQ(run_rule(loop_one, "a ; b ; c ; )").shape, "[[a ;] [[b ;] [[c ;]]]]");
  // The comma takes the second place, so the rest of a separated list is the third entry, and the
  // trailing comma is not part of the shape.
  EXPECT_EQ(run_rule(loop_separated, "a , b , c ,").shape, "[[a] , [[b] , [[c]]]]");
}

// Long lists cost neither stack nor time per item beyond a constant; this
// would overflow the stack if building or destroying the list recursed.
TEST(pattern_lists, long_list_builds_and_dies_without_recursion) {
  std::string input;
  const int count = 300000;
  for (int i = 0; i < count; ++i) input += "a ; ";
  token_list tokens = toy_tokens(input + ")");
  token_iterator position = tokens.begin();
  parse_tree output;
  output.report_to(nira_test::english_diagnostics());
  ASSERT_TRUE(match_zero_or_more(item, position, tokens.end(), output));
  int items = 0;
  for (const tree_array* rest = output[0].get_tree_array(); !rest->empty();
       rest = (*rest)[1].get_tree_array()) {
    ++items;
  }
  EXPECT_EQ(items, count);
  EXPECT_EQ(position, tokens.end() - 1);
}

// --- The failure record behind the notes under a syntax error --------------

const char* kind_name(int kind) {
  switch (kind) {
    case word: return "word";
    case open: return "(";
    case close: return ")";
    case comma: return ",";
    case semi: return ";";
    case equals: return "=";
    default: return "?";
  }
}

// "at 3: ; reported 3": the furthest place (token index or "end"), the
// tests remembered there, and the token the error named, if one was reported.
std::string summary_of(const failure_record& r, const token_list& tokens) {
  auto place = [&](token_iterator at) {
    return at == tokens.end() ? std::string("end") : std::to_string(at - tokens.begin());
  };
  if (!r.any) return "none";
  std::string summary = "at " + place(r.furthest) + ":";
  for (const element* e : r.expected_tests()) {
    summary += " ";
    summary += e->what == element::type::sub_rule ? "rule" : e->text ? e->text : kind_name(e->kind);
  }
  if (r.reported) summary += " reported " + place(r.reported_at);
  return summary;
}

std::string record_of(rule_function rule, const std::string& input) {
  const token_list tokens = toy_tokens(input);
  return summary_of(replay_failure(rule, tokens.begin(), tokens.end()), tokens);
}

// A failure further on replaces the earlier ones, and failures at the same place add up without
// merging equal tests, hence "word word". In "f ;" the try for "(" at token 1 stays on record
// although the rule matches.
TEST(pattern_failures, the_furthest_failure_is_remembered_with_what_was_tried_there) {
  const struct {
    const char* what;
    rule_function rule;
    const char* input;
    const char* record;
  } cases[] = {
      {"a match leaves only the quiet tries", call, "f ;", "at 1: ("},
      {"the committed test itself", statement, "a = b )", "at 3: ; reported 3"},
      {"the end of the tokens", statement, "a = b", "at end: ; reported end"},
      // The optional arguments fell back, so the error names `(' while the
      // input really went wrong at `;', where `)' was wanted.
      {"a quiet sub-rule that got further", call, "f ( x ;", "at 3: ) reported 1"},
      // Each alternative's own test, in the order tried.
      {"equal tests of two tables", choice, ")", "at 0: word word"},
      {"every alternative at the same place", choice, "a )", "at 1: = ;"},
      {"every alternative where the tokens end", choice, "a", "at end: = ;"},
      {"a wrong text", keyword, "a was b", "at 1: is reported 1"},
      {"a sub-rule the tokens ended before", call, "f", "at end: rule"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.record, record_of(c.rule, c.input)) << c.what << ": " << c.input;
  }
}

// A rule that, before it is `statement`, explains a parse of tokens of its
// own, as a note on generated text might: the two parses keep a record
// each, and neither sees the other's failures.
const token_list& inner_tokens() {
  static const token_list tokens = toy_tokens("x = y");
  return tokens;
}
std::string inner_summary;
bool statement_after_an_inner_replay(token_iterator& p, token_iterator e, parse_tree& out) {
  const token_list& inner = inner_tokens();
  inner_summary = summary_of(replay_failure(statement, inner.begin(), inner.end()), inner);
  return statement(p, e, out);
}

TEST(pattern_failures, a_parse_inside_a_replay_keeps_a_record_of_its_own) {
  EXPECT_EQ("at 3: ; reported 3", record_of(statement_after_an_inner_replay, "a = b )"));
  EXPECT_EQ("at end: ; reported end", inner_summary);
  // Matched outside a replay, the rule records nothing of its own, and
  // the inner replay still answers its own.
  inner_summary.clear();
  EXPECT_FALSE(run_rule(statement_after_an_inner_replay, "a = b )").matched);
  EXPECT_EQ("at end: ; reported end", inner_summary);
}

}  // namespace
