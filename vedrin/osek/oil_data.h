// The model root: the OIL_VERSION statement, the IMPLEMENTATION section and
// the CPU section, plus the index of every registered element by path.
#ifndef VEDRIN_OSEK_OIL_DATA_H
#define VEDRIN_OSEK_OIL_DATA_H

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "vedrin/osek/oil_element.h"

namespace vedrin {
namespace osek {

class oil_version;
class oil_implementation;
class oil_cpu;

class oil_data : public oil_element_list {
 public:
  void parse(const syntax::tree_array& clause) override;
  void parse_list(const syntax::tree_array& clause, element_list& list) override;
  void dump(std::ostream& out) const override;

  std::shared_ptr<oil_version> version() const;
  std::shared_ptr<oil_implementation> implementation() const;
  std::shared_ptr<oil_cpu> cpu() const;

  // The tree the model is being built from, when its owner lets the model
  // free what it is done with: the CPU section then frees each object's
  // clauses as soon as the object is built, so the whole tree never stands
  // beside the whole model. Null (the default) keeps the tree whole.
  syntax::parse_tree* source_tree() const { return source_tree_; }
  void set_source_tree(syntax::parse_tree* tree) { source_tree_ = tree; }

  // Enters the element under its full_name. A single element is refused
  // (false) when the path is taken; a parameter of a multiple definition is
  // appended after the others.
  bool register_element(const element_ptr& element);
  // The same when the caller already knows whether the element is a value
  // of a multiple definition (parameter matching does, for every value).
  bool register_element(const element_ptr& element, bool multiple);
  element_ptr find_element(const std::string& path) const;
  // Element number i under `path`, or null when absent or i is out of range.
  element_ptr find_element_at(const std::string& path, int i) const;
  // Every element registered under `path`, in registration order (empty when none).
  const element_list& find_elements(const std::string& path) const;
  // The same for the path base.child_path(name), found without building it:
  // every query of an object and every reference lookup asks this.
  const element_list& find_children(const oil_element& base, const std::string& name) const;
  // The first of them, or null.
  element_ptr find_child(const oil_element& base, const std::string& name) const;

  // The T made from this model by T's constructor T(const oil_data&), made
  // on the first call and kept until the next registration. For indexes
  // over the objects (IPDUs by direction, network messages by frame) that
  // generation would otherwise rebuild once per object, walking the whole
  // CPU section each time. REQUIRES: T reads only registered elements; the
  // answer is valid until the next registration.
  template <class T>
  const T& derived() const {
    std::shared_ptr<const void>& slot = derived_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<const T>(*this);
    return *static_cast<const T*>(slot.get());
  }

 private:
  element_list& entry_for(const oil_element& element);

  // Looked up for every registration and query; the order of paths is never
  // used. An element's path can always be rebuilt from its ancestors, so
  // the index keeps a hash of each path, not the path: every element is
  // registered, and a path string per element was the largest part of the
  // model. Lookups confirm the path against the first element held.
  // An open-addressing table (a power of two of slots, at most half of them
  // used, probed in order) whose slots name a list of lists_ (1 + its index;
  // 0 for a free slot), and the path hash of each list beside it: four bytes
  // per slot and no allocation per path beyond the list's own. lists_ is a
  // deque, so a list handed out stays where it is while others are added.
  const element_list* indexed(std::uint64_t hash) const;
  element_list& indexed_or_new(std::uint64_t hash);
  std::vector<std::uint32_t> slots_;
  std::deque<element_list> lists_;
  std::vector<std::uint64_t> list_hashes_;
  // Paths whose hash an earlier, different path holds (exactness only;
  // 64-bit hashes of a configuration's paths practically never meet).
  std::map<std::string, element_list> collided_;
  mutable std::unordered_map<std::type_index, std::shared_ptr<const void>> derived_;
  syntax::parse_tree* source_tree_ = nullptr;  // not owning
};

}  // namespace osek
}  // namespace vedrin

#endif
