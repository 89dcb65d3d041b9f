// Reading parse-tree clauses by position. The grammar fixes every clause's
// shape, so a missing child or a child of the wrong kind is a fault of the
// program, never of the input: these helpers turn it into an internal error
// instead of undefined behaviour.
#ifndef VEDRIN_OSEK_CLAUSE_ACCESS_H
#define VEDRIN_OSEK_CLAUSE_ACCESS_H

#include <cstddef>

#include "vedrin/parse_tree.h"
#include "vedrin/reporter.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace osek {

// The token held by child i. REQUIRES: child i exists and holds a token.
inline const syntax::token& clause_token(const syntax::tree_array& clause, std::size_t i) {
  const syntax::token* t = i < clause.size() ? syntax::get_token(clause[i]) : nullptr;
  if (!t) fail_internal("clause_token");
  return *t;
}

// The array held by child i. REQUIRES: child i exists and holds an array.
inline const syntax::tree_array& clause_array(const syntax::tree_array& clause, std::size_t i) {
  const syntax::tree_array* a = i < clause.size() ? syntax::get_tree_array(clause[i]) : nullptr;
  if (!a) fail_internal("clause_array");
  return *a;
}

// The array held by a node. REQUIRES: the node holds an array.
inline const syntax::tree_array& node_array(const syntax::tree_node& node) {
  const syntax::tree_array* a = syntax::get_tree_array(node);
  if (!a) fail_internal("node_array");
  return *a;
}

// The first token under a node, following first children down; null when
// the node leads to an empty array.
inline const syntax::token* first_token(const syntax::tree_node& node) {
  const syntax::tree_node* current = &node;
  for (;;) {
    if (const syntax::token* t = syntax::get_token(*current)) return t;
    const syntax::tree_array* a = syntax::get_tree_array(*current);
    if (!a || a->empty()) return nullptr;
    current = &(*a)[0];
  }
}

inline source_position first_token_position(const syntax::tree_node& node) {
  const syntax::token* t = first_token(node);
  return t ? t->position : source_position();
}

// The value clause of a parameter clause [[name], =, value, description, ;].
inline const syntax::tree_array& parameter_value_clause(const syntax::tree_array& parameter_clause) {
  return clause_array(parameter_clause, 2);
}

// Its value token: the first child of the value clause, or for numbers the
// token one level deeper.
inline const syntax::token& parameter_value_token(const syntax::tree_array& parameter_clause) {
  const syntax::tree_array& value = parameter_value_clause(parameter_clause);
  if (value.empty()) fail_internal("parameter_value_token");
  if (const syntax::token* t = syntax::get_token(value[0])) return *t;
  return clause_token(clause_array(value, 0), 0);
}

// Right-nested lists ([item, rest], [item, ",", rest], [item] or []) are
// walked with a loop: the rest is always the last child when there is more
// than the item (and, for separated lists, its separator).
template <class Visit>
void for_each_list_item(const syntax::tree_array& list, Visit visit) {
  const syntax::tree_array* current = &list;
  while (current && !current->empty()) {
    visit((*current)[0]);
    if (current->size() < 2) break;
    current = syntax::get_tree_array(current->back());
    if (!current) fail_internal("for_each_list_item");
  }
}

}  // namespace osek
}  // namespace vedrin

#endif
