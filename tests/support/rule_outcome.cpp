/*
 * Runs a rule on a fresh parse tree with its own diagnostics stream, then turns the tree, the
 * token position and the stream into one comparable outcome.
 */
#include "support/rule_outcome.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/oil_tokens.h"
#include "support/tree_dump.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace nira_test {

using namespace vedrin::syntax;

bool operator==(const rule_outcome& a, const rule_outcome& b) {
  return a.matched == b.matched && a.shape == b.shape && a.rest == b.rest &&
         a.diagnostic == b.diagnostic;
}

std::ostream& operator<<(std::ostream& os, const rule_outcome& o) {
  return os << "{" << (o.matched ? "matched" : "failed") << " shape=\"" << o.shape
            << "\" rest=\"" << o.rest << "\" diagnostic=\"" << o.diagnostic << "\"}";
}

rule_outcome run_rule(rule_function rule, const token_list& tokens) {
  std::ostringstream diagnostics;
  const vedrin::run_diagnostics english(diagnostics);
  token_iterator position = tokens.begin();
  // Static, so that the address given to the tree node stays valid.
  static const token sentinel_token;
  parse_tree output;
  output.report_to(english);
  output.push_back(tree_node(&sentinel_token));  // a sentinel the rule must leave alone
  rule_outcome result;
  try {
    // When a terminator is thrown this assignment never happens and matched stays false, so the
    // checks for a failed rule apply to an aborted one too.
    result.matched = rule(position, tokens.end(), output);
  } catch (const vedrin::reporter::terminator&) {
  }
  result.diagnostic = diagnostics.str();
  if (result.matched) {
    // Two is the sentinel plus the new clause.
    EXPECT_EQ(output.size(), 2u) << "a rule appends exactly one clause";
    result.shape = dump_tree(output.back());
  } else {
    EXPECT_EQ(output.size(), 1u) << "a failed rule appends nothing";
    EXPECT_TRUE(position == tokens.begin()) << "a failed rule does not move";
  }
  for (token_iterator t = position; t != tokens.end(); ++t) {
    result.rest += (t == position ? "" : " ") + t->text();
  }
  // A failed rule should have consumed nothing, so the rest would only repeat the whole input.
  if (!result.matched) result.rest.clear();
  return result;
}

}  // namespace nira_test
