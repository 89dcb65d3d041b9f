// The element base classes: paths, building from a parse-tree node, and the
// builder dispatch through which factories and modules create elements.
#include "vedrin/osek/oil_element.h"

#include <ostream>

#include "vedrin/osek/clause_access.h"

namespace vedrin {
namespace osek {

oil_element::~oil_element() = default;

void oil_element::dump(std::ostream&) const {}

// Paths are asked for on every registration and every query, so they are
// built in one pass over the (short) chain of ancestors, without recursion.
std::string oil_element::full_name() const {
  std::vector<const std::string*> names;
  for (const oil_element* e = this; e; e = e->parent_) {
    if (!e->name_.empty()) names.push_back(&e->name_);
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    path += '.';
    path += **it;
  }
  return path.empty() ? std::string(".") : path;
}

void oil_element::build(oil_element* parent, const syntax::tree_node& node) {
  parent_ = parent;
  if (parent) root_ = parent->root();
  parse(node_array(node));
}

void oil_element::parse_description(const syntax::tree_array& clause) {
  description_ = clause.empty() ? std::string() : clause_token(clause, 1).value_;
}

void oil_element_list::dump(std::ostream& out) const {
  for (const element_ptr& child : list_) child->dump(out);
}

void oil_element_list::parse_children(const syntax::tree_array& clause) {
  list_.clear();
  parse_list(clause, list_);
}

element_ptr make_by_builders(const syntax::tree_node& node, const builder_list& builders) {
  const syntax::tree_array& clause = node_array(node);
  for (element_builder builder : builders) {
    if (element_ptr element = builder(clause)) return element;
  }
  return nullptr;
}

}  // namespace osek
}  // namespace vedrin
