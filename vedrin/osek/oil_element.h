// The OIL model is a tree of elements built from the parse tree: the root
// oil_data, the IMPLEMENTATION and CPU sections, object types and objects,
// definitions and parameters. Every element has a path (full_name): a dot,
// then the dot-joined names of its named ancestors and its own name, for
// example ".CPU0.CAN0.CHANNEL". The root indexes elements by that path.
#ifndef VEDRIN_OSEK_OIL_ELEMENT_H
#define VEDRIN_OSEK_OIL_ELEMENT_H

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/osek/element_arena.h"
#include "vedrin/parse_tree.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace osek {

class oil_data;
class oil_element;

using element_ptr = std::shared_ptr<oil_element>;
using element_list = std::vector<element_ptr>;

// What an element is, fixed by the constructor of its class. The model asks
// this of every parameter several times (is it a value, a reference, an
// object?), and a one-byte compare answers where a failed dynamic_cast
// would compare type names. Every other class is `other`.
enum class element_kind : std::uint8_t {
  other,
  root,                  // oil_data
  cpu,                   // oil_cpu
  object,                // oil_cpu::object and the module object classes
  value,                 // oil_cpu::attr_param and the typed values
  reference,             // oil_cpu::ref_param and the module reference classes
  attribute_definition,  // oil_implementation::attr_def and the typed definitions
  reference_definition,  // oil_implementation::ref_def and the module ones
  object_type,           // oil_implementation::spec and the enumerator and value specs
};

// Every parameter of every object is an element, so an element is kept
// small: its name is a pointer to a text that outlives it (a parameter
// shows its definition's name), and what only few elements have (a name of
// their own, a description) sits in a record of its own.
class oil_element {
 public:
  explicit oil_element(element_kind kind = element_kind::other) : kind_(kind) {}
  virtual ~oil_element();

  element_kind kind() const { return kind_; }

  // Fills the element from its clause. REQUIRES: the clause has the shape
  // the grammar gives the element's rule.
  virtual void parse(const syntax::tree_array& clause) = 0;
  // The -debug text; empty here.
  virtual void dump(std::ostream& out) const;

  const std::string& name() const { return *name_; }
  // Gives the element a name of its own.
  void set_name(std::string name);
  // Names the element with a text that outlives it, without a copy.
  // REQUIRES: `name` stays where it is, unchanged, while the element lives.
  void set_shared_name(const std::string& name) { name_ = &name; }
  const std::string& description_part() const;
  void set_description(std::string text);
  oil_element* parent() const { return parent_; }
  void set_parent(oil_element* parent) { parent_ = parent; }
  // The model the element belongs to: the top of its chain of parents when
  // that is the root (an oil_data), else null (an element not placed yet).
  // Found by walking up rather than kept in every element: the chain is a
  // few levels, and no more than the nesting limits allow.
  oil_data* root() const;
  const source_position& position() const { return position_; }
  void set_position(const source_position& position) { position_ = position; }

  std::string full_name() const;
  // full_name() + "." + name, built at once: lookups of a child by name
  // (every query and every object's checks) need no intermediate strings.
  std::string child_path(const std::string& name) const;

  // Sets the parent, then parses the tree array held by `node`.
  void build(oil_element* parent, const syntax::tree_node& node);
  // Reads a description clause: empty, or [":", text].
  void parse_description(const syntax::tree_array& clause);

 private:
  // The path, then "." and `child` when given.
  std::string path_then(const std::string* child) const;

  struct extras {
    std::string name;
    std::string description;
  };
  extras& own_extras();
  static const std::string no_text_;

  const std::string* name_ = &no_text_;  // never null
  // Null for an element with neither a name of its own nor a description.
  std::unique_ptr<extras> extras_;
  oil_element* parent_ = nullptr;  // not owning
  source_position position_;
  // The byte last, so that a derived class's flag fills the padding after it.
  element_kind kind_;
};

class oil_element_list : public oil_element {
 public:
  explicit oil_element_list(element_kind kind = element_kind::other) : oil_element(kind) {}
  // dump of every child in order.
  void dump(std::ostream& out) const override;
  // Builds the children from a list clause and appends them to `list`.
  virtual void parse_list(const syntax::tree_array& clause, element_list& list) = 0;

  std::size_t child_count() const { return list_.size(); }
  // REQUIRES: i < child_count().
  const element_ptr& child(std::size_t i) const { return list_[i]; }
  const element_list& children() const { return list_; }
  void append_child(element_ptr child) { list_.push_back(std::move(child)); }

  // Empties the children, then parse_list(clause, list_).
  void parse_children(const syntax::tree_array& clause);

 protected:
  element_list list_;
};

// Builders make an element from a clause, in the arena of the model it is
// made for, or decline with null; the first of a list that accepts wins.
using element_builder = element_ptr (*)(const syntax::tree_array& clause, element_arena& arena);
using builder_list = std::vector<element_builder>;

// Calls the builders in order on the tree array held by `node`.
element_ptr make_by_builders(const syntax::tree_node& node, const builder_list& builders,
                             element_arena& arena);

// The standard builder for class T and keyword K: accepts a clause whose
// first child is a token with the text K, creates a T there.
template <class T>
element_ptr build_if_keyword(const syntax::tree_array& clause, element_arena& arena,
                             const char* keyword) {
  if (clause.empty()) return nullptr;
  const syntax::token* t = syntax::get_token(clause[0]);
  if (!t || t->value() != keyword) return nullptr;
  auto element = make_element<T>(arena);
  element->set_position(t->position);
  return element;
}

// For objects: the keyword is the first token of the clause's header.
template <class T>
element_ptr build_object_if_keyword(const syntax::tree_array& clause, element_arena& arena,
                                    const char* keyword) {
  if (clause.empty()) return nullptr;
  const syntax::tree_array* header = syntax::get_tree_array(clause[0]);
  if (!header || header->empty()) return nullptr;
  const syntax::token* t = syntax::get_token((*header)[0]);
  if (!t || t->value() != keyword) return nullptr;
  auto element = make_element<T>(arena);
  element->set_position(t->position);
  return element;
}

}  // namespace osek
}  // namespace vedrin

#endif
