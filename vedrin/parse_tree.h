// Untyped parse trees: a node holds either a token or a tree array, and the
// array a grammar rule produces is that rule's clause. Element builders read
// clauses by position with get_token and get_tree_array.
//
// Every node of a parse lives in the blocks of one parse_tree, which the
// rules append to: a clause is a run of nodes side by side in a block, and
// an array node is a view of that run (a pointer and a count). A clause
// therefore costs no allocation of its own, nodes need no destructor, and
// the whole tree goes at once with its parse_tree (or its clear()). Nodes
// do not copy their tokens either: they point into the token list the tree
// was matched over, the tree's own (tokens()) or another one, which must
// then outlive the nodes; the parse_tree must outlive every view of its
// nodes.
//
// Lists in the grammar are right-nested ([item1, [item2, [item3]]]), so a
// file with 200,000 parameters is a tree 200,000 levels deep. Nothing that
// touches a tree may recurse once per level: walkers use loops, and freeing
// is one pass over the blocks.
#ifndef VEDRIN_PARSE_TREE_H
#define VEDRIN_PARSE_TREE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "vedrin/arena.h"
#include "vedrin/token.h"

namespace vedrin {

class run_diagnostics;

namespace syntax {

class tree_node;
struct failure_record;

// The children of one clause, in order: a view into a parse_tree's blocks.
// A default-made array is empty.
class tree_array {
 public:
  tree_array() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // REQUIRES: i < size().
  const tree_node& operator[](std::size_t i) const;
  // REQUIRES: !empty().
  const tree_node& front() const;
  const tree_node& back() const;
  const tree_node* begin() const;
  const tree_node* end() const;

 private:
  friend class parse_tree;
  friend class tree_node;
  tree_array(const tree_node* children, std::uint32_t size) : target_(children), size_(size) {}

  // The first child (not owning: in a parse_tree block). A token node
  // keeps its token here instead, with the count token_mark.
  const void* target_ = nullptr;
  std::uint32_t size_ = 0;
};

// A node is one view, 16 bytes: of a clause's children, or of one token.
class tree_node {
 public:
  // An empty array node.
  tree_node() = default;
  // REQUIRES: `t` outlives the node. A null `t` makes an empty array node.
  explicit tree_node(const token* t) {
    array_.target_ = t;
    array_.size_ = t ? token_mark : 0;
  }
  explicit tree_node(tree_array array) : array_(array) {}

  const token* get_token() const {
    return array_.size_ == token_mark ? static_cast<const token*>(array_.target_) : nullptr;
  }
  // Null for a token node.
  const tree_array* get_tree_array() const {
    return array_.size_ == token_mark ? nullptr : &array_;
  }

 private:
  // No clause holds this many children.
  static constexpr std::uint32_t token_mark = 0xffffffff;
  tree_array array_;
};

inline const tree_node* tree_array::begin() const { return static_cast<const tree_node*>(target_); }
inline const tree_node& tree_array::operator[](std::size_t i) const { return begin()[i]; }
inline const tree_node& tree_array::front() const { return begin()[0]; }
inline const tree_node& tree_array::back() const { return begin()[size_ - 1]; }
inline const tree_node* tree_array::end() const { return begin() + size_; }

// The token held by a node, or null when it holds an array.
inline const token* get_token(const tree_node& node) { return node.get_token(); }
// The array held by a node, or null when it holds a token.
inline const tree_array* get_tree_array(const tree_node& node) {
  return node.get_tree_array();
}

// Owns the nodes of one parse. To the rules it is the list they append
// their clause to (size, back, ...: the nodes appended and not yet taken
// into a clause); the matchers of pattern.h turn the nodes appended from a
// mark on into one clause with close_clause. Not copyable: the clauses
// point into it.
class parse_tree {
 public:
  parse_tree() = default;
  parse_tree(const parse_tree&) = delete;
  parse_tree& operator=(const parse_tree&) = delete;
  parse_tree(parse_tree&&) = default;
  parse_tree& operator=(parse_tree&&) = default;

  std::size_t size() const { return open_.size(); }
  bool empty() const { return open_.empty(); }
  // REQUIRES: i < size().
  const tree_node& operator[](std::size_t i) const { return open_[i]; }
  const tree_node& front() const { return open_.front(); }
  const tree_node& back() const { return open_.back(); }

  void push_back(const tree_node& node) { open_.push_back(node); }
  // Drops the nodes appended from `mark` (an earlier size()) on.
  void truncate(std::size_t mark) { open_.erase(open_.begin() + mark, open_.end()); }
  // Replaces the nodes appended from `mark` on by one array node holding
  // them; no nodes make an empty array node.
  void close_clause(std::size_t mark) {
    if (mark == open_.size()) {
      open_.push_back(tree_node());
      return;
    }
    open_[mark] = store(open_.data() + mark, open_.size() - mark);
    truncate(mark + 1);
  }
  // Appends one array node holding a token node for each of the `count`
  // tokens from `first` on: the clause of a rule made of tokens alone,
  // stored without passing through the appended nodes.
  // REQUIRES: count > 0; the tokens outlive the tree.
  void push_token_clause(const token* first, std::size_t count) {
    tree_node* stored = room_for(count);
    for (std::size_t i = 0; i < count; ++i) new (stored + i) tree_node(first + i);
    open_.push_back(tree_node(tree_array(stored, static_cast<std::uint32_t>(count))));
  }
  // An array node holding copies of `count` nodes, stored in this tree.
  tree_node store(const tree_node* nodes, std::size_t count) {
    if (count == 0) return tree_node();
    tree_node* stored = room_for(count);
    // Clauses are short (most hold one to five nodes): a plain loop, no call.
    for (std::size_t i = 0; i < count; ++i) new (stored + i) tree_node(nodes[i]);
    return tree_node(tree_array(stored, static_cast<std::uint32_t>(count)));
  }

  // Drops every node, for the parse of the next piece of the same input
  // (the run parses and builds one object at a time); the memory stays
  // for it. Every view of the nodes ends.
  void clear() {
    open_.clear();
    nodes_.clear();
  }

  // The tokens the tree is matched over, when the tree holds them: they
  // then live as long as the tree. A tree matched over tokens kept
  // elsewhere (the run's) leaves this list empty.
  token_list& tokens() { return tokens_; }
  const token_list& tokens() const { return tokens_; }

  // How deep the rules being matched into this tree are nested, for a
  // grammar that cuts its recursive constructs off at a fixed depth: a
  // count of this parse, so no other parse (a later run's, or one of
  // generated text during this one) starts from it.
  int& nesting_depth(int construct) { return nesting_[construct]; }
  static constexpr int nesting_constructs = 2;

  // Where the matcher keeps what the grammar expected where this parse
  // went wrong (pattern.h), or null: a parse records only when it is run
  // again to explain a syntax error.
  failure_record* failures() const { return failures_; }
  void record_failures(failure_record* record) { failures_ = record; }

  // Where the errors of the parse are written: the parser sets the run's
  // diagnostics before it matches. REQUIRES for diagnostics(): set.
  const run_diagnostics& diagnostics() const;
  void report_to(const run_diagnostics& diagnostics) { diagnostics_ = &diagnostics; }

 private:
  // Room for `count` nodes side by side. The arena's memory is raw: nodes
  // are copied in as clauses are stored, so room costs no pass over it.
  tree_node* room_for(std::size_t count) {
    return static_cast<tree_node*>(nodes_.allocate(count * sizeof(tree_node), alignof(tree_node)));
  }

  std::vector<tree_node> open_;
  // Nodes never move once stored, so the views into them stay valid.
  arena nodes_;
  token_list tokens_;
  int nesting_[nesting_constructs] = {};
  failure_record* failures_ = nullptr;
  const run_diagnostics* diagnostics_ = nullptr;
};

}  // namespace syntax
}  // namespace vedrin

#endif
