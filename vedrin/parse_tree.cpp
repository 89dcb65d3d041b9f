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

}  // namespace

const run_diagnostics& parse_tree::diagnostics() const {
  if (!diagnostics_) fail_internal("a parse with no diagnostics to report to");
  return *diagnostics_;
}

}  // namespace syntax
}  // namespace vedrin
