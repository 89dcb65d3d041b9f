// What every CAN module object type needs and would otherwise copy: the
// finding of its objects in the model and the small readers of values by
// dotted path. (Its row entry, with its definition and reference classes,
// is object_type_of in module_descriptor.h.)
#ifndef VEDRIN_OSEK_MODULE_SUPPORT_H
#define VEDRIN_OSEK_MODULE_SUPPORT_H

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "vedrin/cmdline.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_element.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {

// The objects of exactly class T among `objects`, in their order.
template <class T>
std::vector<std::shared_ptr<T>> objects_of(const element_list& objects) {
  std::vector<std::shared_ptr<T>> found;
  for (const element_ptr& element : objects) {
    if (!element) continue;
    const oil_element& object = *element;  // typeid of a plain reference: no clang warning
    if (typeid(object) == typeid(T)) found.push_back(std::static_pointer_cast<T>(element));
  }
  return found;
}

// "no %1% object" with its note (ends the run).
[[noreturn]] void report_no_object(const char* keyword);

// The first object of exactly class T in the model; none is "no %1%
// object" for T's keyword.
template <class T>
const T& the_object(const oil_data& model) {
  for (const element_ptr& element : cpu_objects(model)) {
    const oil_element& object = *element;
    if (typeid(object) == typeid(T)) return static_cast<const T&>(object);
  }
  report_no_object(T::keyword);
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

// The decimal text of a number, as generated files and messages write it.
// The tables write thousands of numbers, so these write the digits
// directly instead of through a stream or a format.
std::string decimal(std::uint32_t number);
void append_decimal(std::string& text, std::uint32_t number);

// The hexadecimal digits of a number, at least `width` of them (leading
// zeros), without a prefix: what "%0<width>x" and "%0<width>X" write.
enum class letter_case { lower, upper };
void append_hex_digits(std::string& text, std::uint32_t number, unsigned width, letter_case letters);


}  // namespace osek
}  // namespace vedrin

#endif
