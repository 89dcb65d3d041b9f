#include "vedrin/parse_tree.h"

#include <algorithm>
#include <functional>

namespace vedrin {
namespace syntax {

namespace {
// Nodes per block: a block of 24-byte nodes holds the clauses of about a
// hundred objects; a larger run gets a block of its own.
constexpr std::size_t block_nodes = 4096;
}  // namespace

tree_node parse_tree::store(const tree_node* nodes, std::size_t count) {
  if (count == 0) return tree_node();
  if (count > free_count_) {
    const std::size_t size = std::max(count, block_nodes);
    blocks_.push_back(block{std::unique_ptr<tree_node[]>(new tree_node[size]), size});
    free_ = blocks_.back().nodes.get();
    free_count_ = size;
  }
  tree_node* stored = free_;
  std::copy(nodes, nodes + count, stored);
  free_ += count;
  free_count_ -= count;
  return tree_node(tree_array(stored, static_cast<std::uint32_t>(count)));
}

void parse_tree::close_clause(std::size_t mark) {
  const tree_node clause = store(open_.data() + mark, open_.size() - mark);
  open_.resize(mark);
  open_.push_back(clause);
}

void parse_tree::release_before(const tree_array& clause) {
  if (clause.empty()) return;
  const std::less<const tree_node*> before;
  for (std::size_t i = first_live_; i < blocks_.size(); ++i) {
    const tree_node* begin = blocks_[i].nodes.get();
    if (before(clause.begin(), begin) || !before(clause.begin(), begin + blocks_[i].size)) continue;
    for (; first_live_ < i; ++first_live_) blocks_[first_live_].nodes.reset();
    return;
  }
}

}  // namespace syntax
}  // namespace vedrin
