#include "vedrin/parse_tree.h"

#include <utility>

namespace vedrin {
namespace syntax {

namespace {
const tree_array empty_array;
}  // namespace

tree_node::tree_node(tree_array array) {
  if (!array.empty()) array_ = new tree_array(std::move(array));
}

tree_node& tree_node::operator=(tree_node&& other) noexcept {
  if (this != &other) {
    release();
    token_ = other.token_;
    array_ = other.array_;
    other.token_ = nullptr;
    other.array_ = nullptr;
  }
  return *this;
}

const tree_array* tree_node::get_tree_array() const {
  if (array_) return array_;
  return token_ ? nullptr : &empty_array;
}

// Destroying a right-nested list the natural way would recurse once per
// item. Instead the nested arrays are taken out of their nodes into a work
// list before an array is deleted, so every node dies without an array.
void tree_node::release() {
  tree_array* array = array_;
  array_ = nullptr;
  std::vector<tree_array*> pending;
  while (array) {
    for (tree_node& child : *array) {
      if (child.array_) {
        pending.push_back(child.array_);
        child.array_ = nullptr;
      }
    }
    delete array;
    if (pending.empty()) break;
    array = pending.back();
    pending.pop_back();
  }
}

}  // namespace syntax
}  // namespace vedrin
