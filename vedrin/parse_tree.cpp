#include "vedrin/parse_tree.h"

#include <utility>

namespace vedrin {
namespace syntax {

// Destroying a right-nested list the natural way would recurse once per
// item. Instead, every array this node is the last owner of is emptied into
// a work list, so each nested node dies with an empty (or shared) array.
tree_node::~tree_node() {
  if (!array_ || array_.use_count() != 1) return;
  std::vector<std::shared_ptr<tree_array>> pending;
  pending.push_back(std::move(array_));
  while (!pending.empty()) {
    std::shared_ptr<tree_array> current = std::move(pending.back());
    pending.pop_back();
    for (tree_node& child : *current) {
      if (child.array_ && child.array_.use_count() == 1) {
        pending.push_back(std::move(child.array_));
      }
    }
    // current's children now hold no uniquely owned arrays: no recursion.
  }
}

}  // namespace syntax
}  // namespace vedrin
