// The CPU section: the configured objects, their parameters matched against
// the IMPLEMENTATION definitions (defaults applied, repeated values kept in
// source order), and the references between objects.
//
// Module object classes derive from oil_cpu::object, their reference
// parameter classes from oil_cpu::ref_param.
#ifndef VEDRIN_OSEK_OIL_CPU_H
#define VEDRIN_OSEK_OIL_CPU_H

#include <cstdint>
#include <initializer_list>
#include <map>
#include <typeinfo>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/kernel_cfg.h"
#include "vedrin/kernel_id.h"
#include "vedrin/osek/oil_element.h"
#include "vedrin/osek/oil_implementation.h"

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

  // Builds one object from an object_item clause without appending it: the
  // type's spec is looked up, a name already taken is a redefinition.
  std::shared_ptr<object> create_object(const syntax::tree_node& item);

  // ref_param elements whose value is `object_name`, in the order entered.
  void add_reference(const std::shared_ptr<ref_param>& reference);
  bool has_reference_to(const std::string& object_name) const;
  // The i-th of them (from 0) without copying the list, or null.
  const ref_param* reference_to(const std::string& object_name, std::size_t i) const;

 private:
  std::multimap<std::string, std::shared_ptr<ref_param>> references_;
  // The object type of the object made last (see create_object).
  std::shared_ptr<oil_implementation::spec> last_spec_;
};

class oil_cpu::object : public oil_element_list {
 public:
  object() : oil_element_list(element_kind::object) {}
  void parse(const syntax::tree_array& clause) override;
  // Eight blanks and the object's name on a line.
  void dump(std::ostream& out) const override;
  void parse_list(const syntax::tree_array& clause, element_list& list) override;

  // Reports every required reference of `value`'s nested parameters that
  // has no target, recursing into their own nested values.
  virtual void resolve_references(const attr_param& value);
  virtual std::shared_ptr<kernel_cfg::initial_block> make_initial_block() = 0;
  virtual std::shared_ptr<kernel_id::id_number> make_id_number() = 0;
  // The records above, made on the first request and shared by every
  // writer after it: each module's header and table writer files every
  // object's records, and the model does not change once writing begins.
  // A record that fails (an error report) fails on the first request, so
  // its diagnostic comes once, from the first writer that files records.
  const std::shared_ptr<kernel_cfg::initial_block>& shared_initial_block();
  const std::shared_ptr<kernel_id::id_number>& shared_id_number();

  // The references of the object's own parameters, then the nested ones.
  void resolve_all_references();

  const std::shared_ptr<oil_implementation::spec>& spec() const { return spec_; }
  void set_spec(std::shared_ptr<oil_implementation::spec> spec) { spec_ = std::move(spec); }
  // The object type keyword (the name of its object type definition).
  const std::string& type_keyword() const;
  int id() const { return id_; }
  void set_id(int id) { id_ = id; }

 private:
  // The object's name, which the element's shared name views.
  std::string own_name_;
  std::shared_ptr<oil_implementation::spec> spec_;
  int id_ = -1;
  std::shared_ptr<kernel_cfg::initial_block> initial_block_;
  std::shared_ptr<kernel_id::id_number> id_number_;
  bool initial_block_made_ = false;
  bool id_number_made_ = false;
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

// Matches the given parameter clauses of a container (an object or a nested
// BOOLEAN/ENUM list) against the parameters created for its definitions:
// unknown names, repeated values, defaults, missing required ones.
// `candidates` are the parameters of the container's definitions in
// definition order; matched ones end up as the container's children.
void match_parameters(oil_element_list& container, const syntax::tree_array& parameters_clause,
                      element_list candidates, element_list& children);
// The same for a container whose definitions are the children of `spec`:
// creates the candidates itself and finds names through the definitions' index.
void match_parameters(oil_element_list& container, const syntax::tree_array& parameters_clause,
                      const oil_implementation::spec& spec, element_list& children);

// The value clause of a parameter clause [[name], =, value, description, ;].
const syntax::tree_array& parameter_value_clause(const syntax::tree_array& parameter_clause);
// Its value token: the first child of the value clause, or for numbers the
// token one level deeper.
const syntax::token& parameter_value_token(const syntax::tree_array& parameter_clause);

// The CPU section an element belongs to (its nearest oil_cpu ancestor), or
// null. Usable while the model is still being built.
oil_cpu* enclosing_cpu(const oil_element& element);

// ---- queries the modules read the model with; every error ends the run ----

// value_text of the first parameter under object path + "." + name (the
// text the parameter holds, as long as the model lives).
// Missing: "attribute `%1%.%2%' is undefined" (type keyword, name).
const std::string& attribute_value(const oil_cpu::object& object, std::string_view name);
// Every value under that path, in the order they were settled; empty when none.
std::vector<std::string> attribute_values(const oil_cpu::object& object, std::string_view name);
// The first value, checked against the type keyword ("STRING" also admits
// DATATYPE and SYMBOLNAME); AUTO or missing is "attribute `%1%.%2%' is undefined".
const std::string& typed_value(const oil_cpu::object& object, std::string_view name,
                               std::string_view type);
// The same for a name given as its components: {"IPDUPROPERTY", property,
// "TIMEOUT"} reads IPDUPROPERTY.<property>.TIMEOUT without joining them.
const std::string& typed_value(const oil_cpu::object& object,
                               std::initializer_list<std::string_view> name,
                               std::string_view type);
// A value to read with typed_values_below: its name and its type keyword.
struct typed_name {
  std::string_view name;
  std::string_view type;
};
// typed_value of each of `names` below the components of `prefix`, in the
// order of `names` (the first error is the one those calls in that order
// give), found in one walk: {"IPDUPROPERTY", property} with TIMEOUT and
// FIRSTTIMEOUT looks at the IPDUPROPERTY values once. values[i] is the
// text of names[i]. REQUIRES: at most 8 names.
void typed_values_below(const oil_cpu::object& object,
                        std::initializer_list<std::string_view> prefix,
                        std::initializer_list<typed_name> names, const std::string** values);
const std::string& reference_value(const oil_cpu::object& object, std::string_view name,
                                   std::string_view type);
// The object holding a parameter: the element under the first two path components.
std::shared_ptr<oil_cpu::object> owner_object(const oil_cpu::parameter& parameter);
// The object holding the i-th reference to `object`, or null.
std::shared_ptr<oil_cpu::object> referrer(const oil_cpu::object& object, int i);

// Gives every object whose class is exactly T an id counting up from
// `first`; more than `limit` of them is "too many %1% objects" (type keyword).
// With a limit of 1 the error is placed at the second object and a note
// points at the first.
void number_objects_of(const std::type_info& type, const element_list& objects, int first,
                       int limit);
template <class T>
void number_objects(const element_list& objects, int first = 0, int limit = 255) {
  number_objects_of(typeid(T), objects, first, limit);
}

// The objects of the CPU section, in declaration order (requires a built model).
const element_list& cpu_objects(const oil_data& root);

// Reads a decimal value text as an unsigned 32-bit number; an empty text is
// 0 and anything above 4294967295 reads as 4294967295.
std::uint32_t to_uint32(const std::string& text);

}  // namespace osek
}  // namespace vedrin

#endif
