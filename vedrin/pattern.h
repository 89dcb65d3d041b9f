// The generic table-driven sequence matcher behind the OIL grammar.
//
// A grammar rule is a function that matches tokens at a position. Most
// rules are a sequence table (token tests and sub-rules in order) or an
// ordered list of such tables, interpreted by the two matchers below; the
// grammar itself is then data that can be checked line by line against the
// written rule.
//
// Syntax errors come from the innermost sequence that has committed to its
// construct: once a sequence passes its commit mark, a token test that does
// not match reports an error (which ends the run). Before the mark a
// mismatch fails quietly, so that the caller can try its next alternative.
//
// Lists are right-nested clauses. Matching them by the obvious recursive
// table (`list = item list | item`) costs a few stack frames per item, which
// a file with 200,000 parameters cannot afford; the list matchers at the
// end of this file produce exactly the clauses, diagnostics and failures of
// those recursive tables with loops.
#ifndef VEDRIN_PATTERN_H
#define VEDRIN_PATTERN_H

#include <cstddef>
#include <string>
#include <vector>

#include "vedrin/parse_tree.h"
#include "vedrin/token.h"

namespace vedrin {
namespace syntax {

using token_iterator = token_list::const_iterator;

// A rule: on success appends exactly one child (its clause) to `output`,
// moves `position` past the tokens it used and answers true; on failure
// leaves both unchanged and answers false. Errors are reported, never
// returned: the reporter ends the run (and `output` is left as it was).
using rule_function = bool (*)(token_iterator& position, token_iterator end, parse_tree& output);

// One element of a sequence table. A table is ended by `end_mark`.
struct element {
  enum class type : unsigned char { end, token_test, sub_rule };
  type what;
  bool commit;                // the sequence is committed from this element on
  unsigned short text_length; // token test: the length of `text`
  int kind;                   // token test: the token kind required
  const char* text;           // token test: the exact text required, or null for any text
  rule_function rule;         // sub-rule: the rule to match
};

constexpr element token_test(int kind, const char* text = nullptr) {
  return {element::type::token_test, false,
          static_cast<unsigned short>(text ? std::char_traits<char>::length(text) : 0), kind, text,
          nullptr};
}
constexpr element sub_rule(rule_function rule) {
  return {element::type::sub_rule, false, 0, 0, nullptr, rule};
}
// The same element carrying the commit mark.
constexpr element committed(element e) {
  e.commit = true;
  return e;
}
constexpr element end_mark{element::type::end, false, 0, 0, nullptr, nullptr};

// Matches the table ended by end_mark at `position`. On success appends the
// clause (one array: every matched token and every sub-rule's clause, in
// order). When no token is left for an element, a committed sequence reports
// "syntax error before `EOF'" at the last token, an uncommitted one fails.
// A failing sub-rule makes the sequence fail quietly, committed or not.
bool match_sequence(const element* sequence, token_iterator& position, token_iterator end,
                    parse_tree& output);

// Tries each table of the null-terminated list in order at `position`; the
// first that matches gives the result. An empty table always matches and
// appends an empty clause, which makes a construct optional.
bool match_alternatives(const element* const* alternatives, token_iterator& position,
                        token_iterator end, parse_tree& output);

// list = item list | item
// Clause: [item1, [item2, [item3]]]. Fails when not even one item matches.
bool match_one_or_more(rule_function item, token_iterator& position, token_iterator end,
                       parse_tree& output);

// list = item list | item | (empty)
// Clause: [item1, [item2, [item3, []]]]; [] when no item matches. The last
// item gets no trailing [] when the tokens end right after it, as the
// recursive table would give (its `list` element finds no token left).
bool match_zero_or_more(rule_function item, token_iterator& position, token_iterator end,
                        parse_tree& output);

// list = item SEPARATOR list | item   (the separator test never commits)
// Clause: [item1, sep, [item2, sep, [item3]]]. A separator not followed by
// an item is left unused for the caller. Fails when no item matches.
bool match_separated(rule_function item, int separator_kind, token_iterator& position,
                     token_iterator end, parse_tree& output);

// ---- What the grammar expected where a parse went wrong ----
//
// Every token test that fails is remembered when it lies at least as far
// into the tokens as any failure before it, together with the place; the
// tests remembered at the furthest place are what the grammar would have
// taken there. A committed sequence may report its error earlier than that:
// when a sub-rule gives up quietly (a parameter without a value), the list
// it was in simply ends, and the sequence around the list names the token
// where the list stopped. The furthest place then says where the input
// really went wrong. The record serves only the notes under a syntax error;
// it never changes what a parse accepts.
//
// A parse does not record as it goes, as every failing test would pay for
// it; after a syntax error the parse is run once more, recording and
// silent, and fails the same way: a parse depends on its tokens alone. The
// record is the parse's own, kept by the tree it matches into
// (parse_tree::failures()), so a parse of other tokens during this one, or
// a later run's, keeps its own or none.
struct failure_record {
  failure_record(token_iterator tokens_begin, token_iterator tokens_end)
      : begin(tokens_begin), end(tokens_end), furthest(tokens_end), reported_at(tokens_end) {}
  token_iterator begin, end;         // the tokens of the parse
  bool any = false;                  // some test has failed
  token_iterator furthest;           // where (end: the tokens ran out)
  // The tests that failed there, in the order tried, each table element
  // once (two tables may hold equal tests); at the end also the sub-rules
  // not tried. They point into the grammar's tables, which are static. A
  // fixed array: every failing test of a parse passes through here.
  static constexpr std::size_t most_expected = 32;
  const element* expected[most_expected] = {};
  std::size_t expected_count = 0;
  std::vector<const element*> expected_tests() const {
    return std::vector<const element*>(expected, expected + expected_count);
  }
  bool reported = false;             // a syntax error came from the tables
  token_iterator reported_at;        // the token it names (end: EOF)
};

// Matches `rule` over [begin, end) again while recording, with every
// diagnostic it writes discarded, and answers the record.
// REQUIRES: the tokens outlive every use of the answer.
failure_record replay_failure(rule_function rule, token_iterator begin, token_iterator end);

// "syntax error before `X'" at the token `at` of [.., end), or before EOF
// on the last token's line when at == end; the parse's record, when it
// keeps one, learns which token the error named. REQUIRES: at == end only
// after at least one token.
[[noreturn]] void report_syntax_error(token_iterator at, token_iterator end, const parse_tree& parse);

}  // namespace syntax
}  // namespace vedrin

#endif
