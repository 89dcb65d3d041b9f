// Untyped parse trees: a node holds either a token or a tree array, and the
// array a grammar rule produces is that rule's clause. Element builders read
// clauses by position with get_token and get_tree_array.
//
// A node is two pointers. It does not copy its token: it points into the
// token list the tree was matched over, so the token list must outlive
// every tree made from it (the run keeps both until the model is built).
// A node owns its array alone, which makes nodes movable but not copyable;
// an empty array costs no allocation.
//
// Lists in the grammar are right-nested ([item1, [item2, [item3]]]), so a
// file with 200,000 parameters is a tree 200,000 levels deep. Nothing that
// touches a tree may recurse once per level: the destructor below tears a
// tree down with an explicit stack, and walkers use loops.
#ifndef VEDRIN_PARSE_TREE_H
#define VEDRIN_PARSE_TREE_H

#include <vector>

#include "vedrin/token.h"

namespace vedrin {
namespace syntax {

class tree_node;
using tree_array = std::vector<tree_node>;

class tree_node {
 public:
  // REQUIRES: `t` outlives the node.
  explicit tree_node(const token* t) : token_(t) {}
  explicit tree_node(tree_array array);
  tree_node(tree_node&& other) noexcept : token_(other.token_), array_(other.array_) {
    other.token_ = nullptr;
    other.array_ = nullptr;
  }
  tree_node& operator=(tree_node&& other) noexcept;
  tree_node(const tree_node&) = delete;
  tree_node& operator=(const tree_node&) = delete;
  ~tree_node() { release(); }

  const token* get_token() const { return token_; }
  // An array node without children answers the one shared empty array.
  const tree_array* get_tree_array() const;

 private:
  void release();

  const token* token_ = nullptr;  // not owning
  tree_array* array_ = nullptr;   // owning; null for a token or an empty array
};

// The token held by a node, or null when it holds an array.
inline const token* get_token(const tree_node& node) { return node.get_token(); }
// The array held by a node, or null when it holds a token.
inline const tree_array* get_tree_array(const tree_node& node) {
  return node.get_tree_array();
}

}  // namespace syntax
}  // namespace vedrin

#endif
