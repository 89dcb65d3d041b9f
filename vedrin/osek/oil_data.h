// The model root: the OIL_VERSION statement, the IMPLEMENTATION section and
// the CPU section, plus the index of the elements a run looks up by path
// (sections, object types and definitions, objects), and the walk that
// finds an object's parameters by their dotted names.
#ifndef VEDRIN_OSEK_OIL_DATA_H
#define VEDRIN_OSEK_OIL_DATA_H

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "vedrin/osek/oil_element.h"

namespace vedrin {
namespace osek {

class oil_version;
class oil_implementation;
class oil_cpu;
struct model_context;

class oil_data : public oil_element_list {
 public:
  // The run's context, which the model's builders and checks read: it must
  // outlive the building, the checks and the generation (a model a process
  // run keeps to its exit is only taken apart then, and reads it no more).
  // Null for a model that is never built from a tree.
  explicit oil_data(const model_context* context = nullptr)
      : oil_element_list(element_kind::root), context_(context) {}
  void parse(const syntax::tree_array& clause) override;
  void parse_list(const syntax::tree_array& clause, element_list& list) override;
  void dump(std::ostream& out) const override;

  std::shared_ptr<oil_version> version() const;
  std::shared_ptr<oil_implementation> implementation() const;
  std::shared_ptr<oil_cpu> cpu() const;

  // The model built a piece at a time, as the run reads its input
  // (model_build.h), into a model made empty: the OIL_VERSION statement and
  // the IMPLEMENTATION section (their nodes, in that order), the head of
  // the CPU section [CPU, name, {], each object_item, and its tail
  // [}, description, ;]. The model copies what it keeps, so each clause may
  // go once it is built. The same model as build(nullptr, oil_file node).
  void build_section(const syntax::tree_node& node);
  // Room in the index for `count` elements, so that it does not grow a
  // piece at a time while the model is built.
  void expect_elements(std::size_t count) { index_.reserve(count); }
  void begin_cpu(const syntax::tree_array& head);
  void build_object(const syntax::tree_node& item);
  void end_cpu(const syntax::tree_array& tail);

  // The run's options and modules the model is built with.
  const model_context* context() const { return context_; }
  // From here on the model is read with `context`, the run's, which must
  // outlive it: a build that held back what it said was built with its
  // own copy.
  void read_with(const model_context* context) { context_ = context; }
  // Where the model's elements are made: the model's own, gone with it
  // and the last of them.
  element_arena& elements() const { return elements_.get(); }

  // Enters the element under its full_name: a section, an object type, a
  // definition or enumerator of IMPLEMENTATION, an object of the CPU
  // section. Refused (false) when the path is taken. Everything below an
  // object is held by its container, not by the index: such an element is
  // only checked against what the path already leads to.
  bool register_element(const element_ptr& element);
  // What full_name() leads to: the element the index holds, or the
  // parameters below an object (see find_parameters), in model order.
  element_list find_elements(const std::string& path) const;
  element_ptr find_element(const std::string& path) const;
  // Element number i under `path`, or null when absent or i is out of range.
  element_ptr find_element_at(const std::string& path, int i) const;
  // The same for the path base.child_path(name), found without building it
  // where it can be: an object by its CPU section, an object type by the
  // IMPLEMENTATION section, a parameter by its object.
  element_list find_children(const oil_element& base, const std::string& name) const;
  // The first of them, or null.
  element_ptr find_child(const oil_element& base, const std::string& name) const;

  // The T made from this model by T's constructor T(const oil_data&), made
  // on the first call and kept until the next registration. For indexes
  // over the objects (IPDUs by direction, network messages by frame) that
  // generation would otherwise rebuild once per object, walking the whole
  // CPU section each time. REQUIRES: T reads only registered elements and
  // the parameters of registered objects (an object is registered once its
  // parameters are settled); the answer is valid until the next registration.
  template <class T>
  const T& derived() const {
    std::shared_ptr<const void>& slot = derived_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<const T>(*this);
    return *static_cast<const T*>(slot.get());
  }

 private:
  // An element's place in the index: its nearest named ancestor and its
  // own name, viewed where the element keeps it, so the index copies no
  // text. That pair is the path: the ancestor's path, a dot and the name.
  // An unnamed element stands where its nearest named ancestor does, as
  // its path is that ancestor's; a chain without a name is {null, ""}, ".".
  struct index_key {
    const oil_element* parent;
    std::string_view name;
    bool operator==(const index_key& other) const {
      return parent == other.parent && name == other.name;
    }
  };
  // Not noexcept, so that the standard map keeps each key's hash in its
  // node (in the node's allocation slack): a lookup then compares hashes
  // before names, and neither a lookup nor a growth hashes a name again.
  struct index_key_hash {
    std::size_t operator()(const index_key& key) const;
  };
  static index_key key_of(const oil_element& element);

  // Makes section number list_.size() (version, implementation, CPU),
  // appends it and places it at `first` (the section's first token).
  const element_ptr& add_section(const source_position& first);
  // Enters the built section and checks the version.
  void enter_section(const element_ptr& section);

  // The element the index holds under that key or path, or null.
  const element_ptr& indexed(const index_key& key) const;
  const element_ptr& indexed(std::string_view path) const;
  const element_ptr& indexed_below(const oil_element* parent, std::string_view names) const;

  // Looked up for every object (its type, its name, every reference to
  // it); the order of paths is never used. REQUIRES: a registered element
  // keeps its name and its named ancestors while the model lives.
  std::unordered_map<index_key, element_ptr, index_key_hash> index_;
  mutable std::unordered_map<std::type_index, std::shared_ptr<const void>> derived_;
  const model_context* context_;               // not owning
  element_arena_hold elements_;
};

// The arena of the model `element` is placed in. REQUIRES: it is placed
// in one (its chain of parents ends at an oil_data).
element_arena& elements_of(const oil_element& element);

// ---- parameters, found by walking their object ----
//
// An object has a handful of parameters and a value a few nested ones, so
// parameters are found by walking them, not through the index. A dotted
// name alternates the name of a parameter and the name of its value:
// "IPDUPROPERTY.SENT.TIMEOUT" is TIMEOUT among the nested parameters of the
// value SENT of IPDUPROPERTY. `base` is an object, a value, or the nested
// list of a value. The parameters come in the order they were settled in:
// a container's in definition order, the repeated values of a definition in
// source order, and the nested ones of repeated values value by value.

// Parameter number i (from 0) that `name` leads to, or null.
const element_ptr& find_parameter(const oil_element& base, std::string_view name,
                                  std::size_t i = 0);
// The same for a name given as its components, {"IPDUPROPERTY", property,
// "TIMEOUT"}: a reader with a component in hand need not join them.
const element_ptr& find_parameter(const oil_element& base,
                                  std::initializer_list<std::string_view> name, std::size_t i = 0);
// Every one of them.
element_list find_parameters(const oil_element& base, std::string_view name);
// For each of names[0..count): the parameter find_parameter finds for the
// components of `prefix` followed by the name, or null; found in one walk
// over the lists the prefix leads to, so a reader of several values below
// one value looks at the values on the way down once.
void find_first_parameters(const oil_element& base, std::initializer_list<std::string_view> prefix,
                           const std::string_view* names, std::size_t count,
                           const oil_element** found);

}  // namespace osek
}  // namespace vedrin

#endif
