#include "vedrin/parse_tree.h"

#include <type_traits>

#include "vedrin/reporter.h"

namespace vedrin {
namespace syntax {

namespace {

// Clauses are stored as raw memory and freed without a pass over them.
static_assert(std::is_trivially_copyable<tree_node>::value &&
                  std::is_trivially_destructible<tree_node>::value,
              "a parse tree node is plain data");
static_assert(sizeof(tree_node) == 16, "a parse tree node is a pointer and a count");

// The first token of `clause`, found down the first children (a loop: a
// first child may be a deep clause), or null when a first child is empty.
const token* first_token(const tree_array& clause) {
  const tree_array* array = &clause;
  while (!array->empty()) {
    const tree_node& first = array->front();
    if (const token* t = first.get_token()) return t;
    array = first.get_tree_array();
  }
  return nullptr;
}

}  // namespace

const run_diagnostics& parse_tree::diagnostics() const {
  if (!diagnostics_) fail_internal("a parse with no diagnostics to report to");
  return *diagnostics_;
}

void parse_tree::release_before(const tree_array& clause) {
  if (clause.empty()) return;
  if (const token* first = first_token(clause)) tokens_.release_before(first);
  nodes_.release_before(clause.begin());
}

}  // namespace syntax
}  // namespace vedrin
