#include "vedrin/parse_tree.h"

#include <algorithm>
#include <functional>
#include <new>
#include <type_traits>

namespace vedrin {
namespace syntax {

namespace {
// Nodes per block: a block of 16-byte nodes holds the clauses of about a
// hundred objects; a larger run gets a block of its own.
constexpr std::size_t block_nodes = 4096;

// Blocks hold nodes in raw memory and are freed without a pass over them.
static_assert(std::is_trivially_copyable<tree_node>::value &&
                  std::is_trivially_destructible<tree_node>::value,
              "a parse tree node is plain data");
static_assert(sizeof(tree_node) == 16, "a parse tree node is a pointer and a count");
}  // namespace

void parse_tree::add_block(std::size_t count) {
  const std::size_t size = std::max(count, block_nodes);
  void* memory = ::operator new(size * sizeof(tree_node));
  blocks_.push_back(block{std::unique_ptr<tree_node, raw_delete>(static_cast<tree_node*>(memory)), size});
  free_ = blocks_.back().nodes.get();
  free_count_ = size;
}

namespace {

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

void parse_tree::release_before(const tree_array& clause) {
  if (clause.empty()) return;
  if (tokens_) {
    if (const token* first = first_token(clause)) tokens_->release_before(first);
  }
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
