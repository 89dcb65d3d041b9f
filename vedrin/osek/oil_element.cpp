// The element base classes: paths, building from a parse-tree node, and the
// builder dispatch through which factories and modules create elements.
#include "vedrin/osek/oil_element.h"

#include <algorithm>
#include <ostream>

#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/oil_data.h"

namespace vedrin {
namespace osek {

const std::string oil_element::no_text_;

oil_element::~oil_element() = default;

oil_element::extras& oil_element::own_extras() {
  if (!extras_) extras_.reset(new extras);
  return *extras_;
}

// An empty name needs no record: no element is the worse for sharing the
// empty text.
void oil_element::set_name(std::string name) {
  if (name.empty() && !extras_) {
    name_ = &no_text_;
    return;
  }
  extras& own = own_extras();
  own.name = std::move(name);
  name_ = &own.name;
}

void oil_element::dump(std::ostream&) const {}

// Paths are asked for on every registration and every query, so they are
// built without recursion or temporary lists: one pass over the (short)
// chain of ancestors measures the path, a second fills it from the end.
std::string oil_element::full_name() const { return path_then(nullptr); }

std::string oil_element::child_path(const std::string& name) const { return path_then(&name); }

std::string oil_element::path_then(const std::string* child) const {
  std::size_t length = 0;
  for (const oil_element* e = this; e; e = e->parent_) {
    if (!e->name_->empty()) length += e->name_->size() + 1;
  }
  const std::size_t own = length == 0 ? 1 : length;  // an unnamed chain is "."
  std::string path(own + (child ? child->size() + 1 : 0), '.');
  std::size_t end = length;
  for (const oil_element* e = this; e; e = e->parent_) {
    const std::string& name = *e->name_;
    if (name.empty()) continue;
    end -= name.size();
    std::copy(name.begin(), name.end(), path.begin() + end);
    --end;  // the dot before the name, already in place
  }
  if (child) std::copy(child->begin(), child->end(), path.begin() + own + 1);
  return path;
}

oil_data* oil_element::root() const {
  const oil_element* top = this;
  while (top->parent_) top = top->parent_;
  if (top->kind_ != element_kind::root) return nullptr;
  return static_cast<oil_data*>(const_cast<oil_element*>(top));
}

void oil_element::build(oil_element* parent, const syntax::tree_node& node) {
  parent_ = parent;
  parse(node_array(node));
}

const std::string& oil_element::description_part() const {
  return extras_ ? extras_->description : no_text_;
}

void oil_element::set_description(std::string text) {
  if (text.empty() && !extras_) return;
  own_extras().description = std::move(text);
}

// Most clauses have no description, and most elements no record to clear.
void oil_element::parse_description(const syntax::tree_array& clause) {
  if (!clause.empty()) {
    set_description(clause_token(clause, 1).text());
  } else if (extras_) {
    extras_->description.clear();
  }
}

void oil_element_list::dump(std::ostream& out) const {
  for (const element_ptr& child : list_) child->dump(out);
}

void oil_element_list::parse_children(const syntax::tree_array& clause) {
  list_.clear();
  parse_list(clause, list_);
}

element_ptr make_by_builders(const syntax::tree_node& node, const builder_list& builders,
                             element_arena& arena) {
  const syntax::tree_array& clause = node_array(node);
  for (element_builder builder : builders) {
    if (element_ptr element = builder(clause, arena)) return element;
  }
  return nullptr;
}

}  // namespace osek
}  // namespace vedrin
