// The CPU section's element classes: the section, its objects, their value
// and reference parameters, and the casts from an element by its kind.
// Matching the written parameters against the IMPLEMENTATION definitions is
// in parameter_matching.h; what the modules read objects with, in
// oil_queries.h.
//
// Module object classes derive from oil_cpu::object, their reference
// parameter classes from oil_cpu::ref_param.
#ifndef VEDRIN_OSEK_OIL_CPU_H
#define VEDRIN_OSEK_OIL_CPU_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/osek/oil_element.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

class oil_cpu : public oil_element_list {
 public:
  class object;
  class parameter;
  class attr_param;
  class ref_param;

  oil_cpu() : oil_element_list(element_kind::cpu) {}
  void parse(const syntax::tree_array& clause) override;
  // Builds every object, then the -os= step, the model checkers and the
  // resolution of references.
  void parse_list(const syntax::tree_array& clause, element_list& list) override;

  // The same section built a piece at a time, as the run reads it: the
  // head [CPU, name, {], each object_item in turn, and the tail
  // [}, description, ;], which runs what follows the objects. REQUIRES:
  // the section is placed in its model.
  void begin(const syntax::tree_array& head);
  void add_object(const syntax::tree_node& item);
  void end(const syntax::tree_array& tail);

  // Builds one object from an object_item clause without appending it: the
  // type's spec is looked up, a name already taken is a redefinition.
  std::shared_ptr<object> create_object(const syntax::tree_node& item);

  // The ref_param elements of the section's objects, in the order entered;
  // the object holding one is marked (object::holds_references).
  // Every reference is entered while only the -os= check and a few
  // queries ask by name, so they are kept in a plain list that a question
  // reads through, rather than in a tree of copied names.
  void add_reference(const std::shared_ptr<ref_param>& reference);
  bool has_reference_to(const std::string& object_name) const;
  // The i-th (from 0) whose value is `object_name`, or null.
  const ref_param* reference_to(const std::string& object_name, std::size_t i) const;

 private:
  // Reports every reference among the objects' parameters (nested ones
  // too) that must name an object and names none, or one of another type.
  void check_all_references(const run_diagnostics& diagnostics, const element_list& objects);
  // What follows the last object: the -os= step, the model checkers and
  // the resolution of references over `objects`.
  void finish_objects(element_list& objects);
  // Builds the object of `item`, appends it to `list` and enters it in the
  // model's index.
  void enter_object(const syntax::tree_node& item, element_list& list);
  // An object type of the objects made so far: the builder that made its
  // objects and its definition.
  struct type_seen {
    element_builder builder;
    std::shared_ptr<oil_implementation::spec> spec;
  };
  // The type of an object made before with this keyword, or null.
  const type_seen* seen_type(const syntax::token& keyword) const;

  std::vector<std::shared_ptr<ref_param>> references_;
  std::vector<type_seen> types_seen_;
};

class oil_cpu::object : public oil_element_list {
 public:
  object() : oil_element_list(element_kind::object) {}
  void parse(const syntax::tree_array& clause) override;
  // Eight blanks and the object's name on a line.
  void dump(std::ostream& out) const override;
  void parse_list(const syntax::tree_array& clause, element_list& list) override;

  const std::shared_ptr<oil_implementation::spec>& spec() const { return spec_; }
  void set_spec(std::shared_ptr<oil_implementation::spec> spec) { spec_ = std::move(spec); }
  // The object type keyword (the name of its object type definition).
  const std::string& type_keyword() const;
  int id() const { return id_; }
  void set_id(int id) { id_ = id; }
  // Whether a reference was entered for one of the object's parameters,
  // nested ones too (see oil_cpu::add_reference).
  bool holds_references() const { return holds_references_; }
  void set_holds_references() { holds_references_ = true; }

 private:
  // The object's name, which the element's shared name views.
  std::string own_name_;
  std::shared_ptr<oil_implementation::spec> spec_;
  int id_ = -1;
  bool holds_references_ = false;
};

class oil_cpu::parameter : public oil_element {
 public:
  // REQUIRES: `kind` is element_kind::value or element_kind::reference.
  explicit parameter(element_kind kind) : oil_element(kind) {}
  void parse(const syntax::tree_array& clause) override;
  void dump(std::ostream&) const override {}

  const std::string& value_text() const { return value_text_; }
  void set_value_text(std::string&& text) { value_text_ = std::move(text); }
  // Copies into the text held, without a temporary: a default is set so
  // for every parameter left out.
  void set_value_text(const std::string& text) { value_text_ = text; }
  const oil_implementation::def* definition() const { return definition_; }
  // Links the parameter to its definition and names it after it.
  // REQUIRES: the definition outlives the parameter, as the IMPLEMENTATION
  // section outlives the CPU section.
  void set_definition(const oil_implementation::def& definition) {
    definition_ = &definition;
    set_shared_name(definition.name());
  }

 protected:
  // attr_param's flag, declared here first: it then takes the padding at
  // the end of the element instead of eight bytes more in every value.
  bool is_auto_ = false;

 private:
  std::string value_text_;
  const oil_implementation::def* definition_ = nullptr;  // not owning
};

class oil_cpu::attr_param : public oil_cpu::parameter {
 public:
  attr_param() : parameter(element_kind::value) {}
  void parse(const syntax::tree_array& clause) override;
  // The nested parameters of a BOOLEAN or ENUM value, or null.
  virtual const oil_element_list* sub_parameters() const { return nullptr; }

  bool is_auto() const { return is_auto_; }
  void set_auto(bool is_auto) { is_auto_ = is_auto; }
  const oil_implementation::attr_def* attr_definition() const;

 protected:
  // Whether the written value (not AUTO) is one the definition takes; a
  // type that reads the value while checking it keeps what it read.
  virtual bool accept_value(const oil_implementation::attr_def& definition,
                            const syntax::token& value) {
    return definition.check_value(value);
  }
};

class oil_cpu::ref_param : public oil_cpu::parameter {
 public:
  ref_param() : parameter(element_kind::reference) {}
  // Whether an unresolved reference is an error (decided by the module
  // from the command line).
  virtual bool must_resolve() const = 0;
  // The referenced object, looked up once found and then kept; null when none.
  oil_element* target() const;

 private:
  mutable oil_element* target_ = nullptr;  // not owning; objects outlive their parameters
};

// The element as the class its kind names, or null when it is of another
// kind: the casts of the model, answered by the kind byte.
inline oil_cpu::parameter* as_parameter(oil_element* e) {
  const bool is = e && (e->kind() == element_kind::value || e->kind() == element_kind::reference);
  return is ? static_cast<oil_cpu::parameter*>(e) : nullptr;
}
inline const oil_cpu::parameter* as_parameter(const oil_element* e) {
  return as_parameter(const_cast<oil_element*>(e));
}
inline oil_cpu::attr_param* as_value(oil_element* e) {
  return e && e->kind() == element_kind::value ? static_cast<oil_cpu::attr_param*>(e) : nullptr;
}
inline const oil_cpu::attr_param* as_value(const oil_element* e) {
  return as_value(const_cast<oil_element*>(e));
}
inline oil_cpu::ref_param* as_reference(oil_element* e) {
  return e && e->kind() == element_kind::reference ? static_cast<oil_cpu::ref_param*>(e) : nullptr;
}
inline const oil_cpu::ref_param* as_reference(const oil_element* e) {
  return as_reference(const_cast<oil_element*>(e));
}
inline oil_cpu::object* as_object(oil_element* e) {
  return e && e->kind() == element_kind::object ? static_cast<oil_cpu::object*>(e) : nullptr;
}
inline const oil_cpu::object* as_object(const oil_element* e) {
  return as_object(const_cast<oil_element*>(e));
}
inline oil_cpu* as_cpu(oil_element* e) {
  return e && e->kind() == element_kind::cpu ? static_cast<oil_cpu*>(e) : nullptr;
}
inline const oil_cpu* as_cpu(const oil_element* e) { return as_cpu(const_cast<oil_element*>(e)); }

// The CPU section an element belongs to (its nearest oil_cpu ancestor), or
// null. Usable while the model is still being built.
oil_cpu* enclosing_cpu(const oil_element& element);

}  // namespace osek
}  // namespace vedrin

#endif
