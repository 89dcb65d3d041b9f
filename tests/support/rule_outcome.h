// Runs one grammar rule over a token list and captures everything it does,
// so rule tests can compare a whole outcome in one expectation.
#ifndef NIRA_TESTS_SUPPORT_RULE_OUTCOME_H
#define NIRA_TESTS_SUPPORT_RULE_OUTCOME_H

#include <ostream>
#include <string>

#include "vedrin/pattern.h"

namespace nira_test {

struct rule_outcome {
  bool matched = false;
  std::string shape;       // the appended clause (tree_dump.h); empty on failure
  std::string rest;        // the texts of the tokens left over, blank-separated
  std::string diagnostic;  // what the reporter wrote
};

bool operator==(const rule_outcome& a, const rule_outcome& b);
std::ostream& operator<<(std::ostream& os, const rule_outcome& o);

// Runs `rule` from the first token, catching the reporter's terminator.
// Also checks the rule contract: exactly one child appended on success;
// nothing appended and nothing consumed on failure.
rule_outcome run_rule(vedrin::syntax::rule_function rule, const vedrin::syntax::token_list& tokens);

}  // namespace nira_test

#endif
