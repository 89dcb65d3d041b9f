// The queries the modules, their notes and lint read the objects of the CPU
// section with. Every error a query finds ends the run.
#ifndef VEDRIN_OSEK_OIL_QUERIES_H
#define VEDRIN_OSEK_OIL_QUERIES_H

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_element.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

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

// The element if it is of class T exactly, else null (null for null). A
// type compare rather than a cast: every object of the CPU section is asked.
template <class T>
T* object_of_type(oil_element* element) {
  if (!element) return nullptr;
  const oil_element& object = *element;  // typeid of a plain reference: no clang warning
  return typeid(object) == typeid(T) ? static_cast<T*>(element) : nullptr;
}
template <class T>
const T* object_of_type(const oil_element* element) {
  return object_of_type<T>(const_cast<oil_element*>(element));
}

// Gives every object whose class is exactly T an id counting up from
// `first`; more than `limit` of them is "too many %1% objects" (type keyword).
// With a limit of 1 the error is placed at the second object and a note
// points at the first.
void number_objects_of(const run_diagnostics& diagnostics, const std::type_info& type,
                       const element_list& objects, int first, int limit);
template <class T>
void number_objects(const run_diagnostics& diagnostics, const element_list& objects, int first = 0,
                    int limit = 255) {
  number_objects_of(diagnostics, typeid(T), objects, first, limit);
}

// The objects of the CPU section, in declaration order (requires a built model).
const element_list& cpu_objects(const oil_data& root);

// Reads a decimal value text as an unsigned 32-bit number; an empty text is
// 0 and anything above 4294967295 reads as 4294967295.
std::uint32_t to_uint32(const std::string& text);

// Tells the elements of exactly one class from the rest, over a walk of
// many. The elements of a class share one type_info, and a compare that
// fails reads both type names: the few classes found to differ are
// remembered by the address of theirs.
class exact_class_filter {
 public:
  explicit exact_class_filter(const std::type_info& type) : type_(type) {}
  bool matches(const oil_element& element) {
    const std::type_info& type = typeid(element);
    if (&type == &type_) return true;
    for (const std::type_info* other : others_) {
      if (other == &type) return false;
    }
    if (type == type_) return true;
    others_[next_++ % others] = &type;
    return false;
  }

 private:
  static constexpr unsigned others = 4;
  const std::type_info& type_;
  const std::type_info* others_[others] = {};
  unsigned next_ = 0;
};

// The objects of exactly class T among `objects`, in their order.
template <class T>
std::vector<std::shared_ptr<T>> objects_of(const element_list& objects) {
  std::vector<std::shared_ptr<T>> found;
  exact_class_filter filter(typeid(T));
  for (const element_ptr& element : objects) {
    if (element && filter.matches(*element)) found.push_back(std::static_pointer_cast<T>(element));
  }
  return found;
}

// "no %1% object" with its note (ends the run).
[[noreturn]] void report_no_object(const run_diagnostics& diagnostics, const char* keyword);
[[noreturn]] void report_no_object(const oil_data& model, const char* keyword);

// The first object of exactly class T in the model; none is "no %1%
// object" for T's keyword.
template <class T>
const T& the_object(const oil_data& model) {
  for (const element_ptr& element : cpu_objects(model)) {
    if (const T* object = object_of_type<T>(element.get())) return *object;
  }
  report_no_object(model, T::keyword);
}

// The objects of the CPU section the object belongs to.
// REQUIRES: the object is part of a built model.
const element_list& sibling_objects(const oil_cpu::object& object);

// The first value under the object's path, a dot and `name`, or the empty
// text when there is none. Reports nothing: for values other modules read
// from an object by dotted path.
std::string optional_value(const oil_cpu::object& object, const std::string& name);
// optional_value read as a number (absent: 0).
std::uint32_t optional_number(const oil_cpu::object& object, const std::string& name);
// typed_value(object, name, "UINT32") read as a number.
std::uint32_t typed_number(const oil_cpu::object& object, const std::string& name);

}  // namespace osek
}  // namespace vedrin

#endif
