#include "vedrin/pattern.h"

#include <utility>

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace syntax {

namespace {

// REQUIRES: `last` is a real token. A committed sequence has always used at
// least one token of its own before it can run out (every element needs a
// token to be present, and the commit mark is passed only with one present),
// so the token before the end is one it has seen.
[[noreturn]] void report_end_of_tokens(const token& last) {
  error_at(last.position, message("syntax error before `%1%'") % "EOF");
}

// Answers whether `found` passes the test; a committed mismatch is reported.
bool passes(const element& test, const token& found, bool is_committed) {
  if (found.kind != test.kind) {
    if (is_committed) error_at(found.position, message("syntax error before `%1%'") % found.value_);
    return false;
  }
  if (test.text && found.value_ != test.text) {
    if (is_committed) {
      error_at(found.position, message("missing `%1%' before %2%") % test.text % found.value_);
    }
    return false;
  }
  return true;
}

tree_node array_node(tree_array children) { return tree_node(std::move(children)); }

tree_node single_node(tree_node only) {
  tree_array children;
  children.reserve(1);
  children.push_back(std::move(only));
  return array_node(std::move(children));
}

tree_node pair_node(tree_node first, tree_node second) {
  tree_array children;
  children.reserve(2);
  children.push_back(std::move(first));
  children.push_back(std::move(second));
  return array_node(std::move(children));
}

// Matches `item` once at `position`, moving its clause node into `item_node`.
// `scratch` is an empty array the caller keeps for every item of a list.
bool match_item(rule_function item, token_iterator& position, token_iterator end,
                tree_array& scratch, tree_node& item_node) {
  if (!item(position, end, scratch)) return false;
  item_node = std::move(scratch.front());
  scratch.clear();
  return true;
}

// The number of elements of a table, so that a clause is allocated once.
std::size_t table_length(const element* sequence) {
  std::size_t n = 0;
  while (sequence[n].what != element::type::end) ++n;
  return n;
}

// Folds the items from the last to the first into [item, rest] pairs around
// `tail`, the clause of the last item. Loops, so a long list costs no stack.
tree_node nest_from_end(std::vector<tree_node>& items, tree_node tail) {
  for (std::size_t i = items.size() - 1; i-- > 0;) tail = pair_node(std::move(items[i]), std::move(tail));
  return tail;
}

}  // namespace

bool match_sequence(const element* sequence, token_iterator& position, token_iterator end,
                    tree_array& output) {
  tree_array clause;
  token_iterator current = position;
  bool is_committed = false;
  for (const element* e = sequence; e->what != element::type::end; ++e) {
    if (current == end) {
      if (is_committed) report_end_of_tokens(*(current - 1));
      return false;
    }
    if (e->commit) is_committed = true;
    if (e->what == element::type::token_test) {
      if (!passes(*e, *current, is_committed)) return false;
      if (clause.empty()) clause.reserve(table_length(sequence));
      clause.emplace_back(&*current);
      ++current;
    } else {
      if (clause.empty()) clause.reserve(table_length(sequence));
      if (!e->rule(current, end, clause)) return false;
    }
  }
  output.emplace_back(std::move(clause));
  position = current;
  return true;
}

bool match_alternatives(const element* const* alternatives, token_iterator& position,
                        token_iterator end, tree_array& output) {
  for (const element* const* sequence = alternatives; *sequence; ++sequence) {
    if (match_sequence(*sequence, position, end, output)) return true;
  }
  return false;
}

// The recursive table gives, at each item: the item fails → the list fails;
// the tokens end after it, or the next item fails → [item]; otherwise
// [item, rest]. So the last item always stands alone.
bool match_one_or_more(rule_function item, token_iterator& position, token_iterator end,
                       tree_array& output) {
  std::vector<tree_node> items;
  token_iterator current = position;
  tree_array scratch;
  tree_node next(tree_array{});
  while (current != end && match_item(item, current, end, scratch, next)) {
    items.push_back(std::move(next));
  }
  if (items.empty()) return false;
  tree_node last = single_node(std::move(items.back()));
  output.push_back(nest_from_end(items, std::move(last)));
  position = current;
  return true;
}

// As above, but the empty alternative always closes the list: the last item
// is [item, []] unless the tokens end right after it, where the recursive
// `list` element finds no token and the [item] alternative wins.
bool match_zero_or_more(rule_function item, token_iterator& position, token_iterator end,
                        tree_array& output) {
  std::vector<tree_node> items;
  token_iterator current = position;
  tree_array scratch;
  tree_node next(tree_array{});
  while (current != end && match_item(item, current, end, scratch, next)) {
    items.push_back(std::move(next));
  }
  if (items.empty()) {
    output.push_back(array_node(tree_array{}));
    return true;
  }
  tree_node last = current == end ? single_node(std::move(items.back()))
                                  : pair_node(std::move(items.back()), array_node(tree_array{}));
  output.push_back(nest_from_end(items, std::move(last)));
  position = current;
  return true;
}

// After each item the recursive table tries: a separator, a token after it,
// and an item there; when any of these is missing it falls back to the item
// alone, leaving the separator to the caller.
bool match_separated(rule_function item, int separator_kind, token_iterator& position,
                     token_iterator end, tree_array& output) {
  std::vector<tree_node> items;
  std::vector<token_iterator> separators;
  token_iterator current = position;
  tree_array scratch;
  tree_node next(tree_array{});
  if (current == end || !match_item(item, current, end, scratch, next)) return false;
  items.push_back(std::move(next));
  while (current != end && current->kind == separator_kind) {
    token_iterator after = current + 1;
    if (after == end || !match_item(item, after, end, scratch, next)) break;
    separators.push_back(current);
    items.push_back(std::move(next));
    current = after;
  }
  tree_node tail = single_node(std::move(items.back()));
  for (std::size_t i = items.size() - 1; i-- > 0;) {
    tree_array children;
    children.reserve(3);
    children.push_back(std::move(items[i]));
    children.emplace_back(&*separators[i]);
    children.push_back(std::move(tail));
    tail = array_node(std::move(children));
  }
  output.push_back(std::move(tail));
  position = current;
  return true;
}

}  // namespace syntax
}  // namespace vedrin
