// Untyped parse trees: a node holds either a token or a tree array, and the
// array a grammar rule produces is that rule's clause. Element builders read
// clauses by position with get_token and get_tree_array.
//
// Lists in the grammar are right-nested ([item1, [item2, [item3]]]), so a
// file with 200,000 parameters is a tree 200,000 levels deep. Nothing that
// touches a tree may recurse once per level: the destructor below tears a
// tree down with an explicit stack, and walkers use loops.
#ifndef VEDRIN_PARSE_TREE_H
#define VEDRIN_PARSE_TREE_H

#include <memory>
#include <vector>

#include "vedrin/token.h"

namespace vedrin {
namespace syntax {

class tree_node;
using tree_array = std::vector<tree_node>;

class tree_node {
 public:
  explicit tree_node(token t) : token_(std::make_shared<token>(std::move(t))) {}
  explicit tree_node(std::shared_ptr<tree_array> array) : array_(std::move(array)) {}
  explicit tree_node(tree_array array)
      : array_(std::make_shared<tree_array>(std::move(array))) {}
  tree_node(const tree_node&) = default;
  tree_node(tree_node&&) noexcept = default;
  tree_node& operator=(const tree_node&) = default;
  tree_node& operator=(tree_node&&) noexcept = default;
  ~tree_node();

  const token* get_token() const { return token_.get(); }
  const tree_array* get_tree_array() const { return array_.get(); }
  tree_array* get_tree_array() { return array_.get(); }

 private:
  std::shared_ptr<token> token_;
  std::shared_ptr<tree_array> array_;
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
