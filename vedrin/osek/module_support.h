// What every CAN module object type needs and would otherwise copy: the
// builders of its spec, reference definition and object, the reference
// parameter factory, the option test behind must_resolve, and the small
// readers of values by dotted path.
//
// An object class T used with the builders declares
//   static constexpr char keyword[] = "CANDRV";            // object type
//   static constexpr char reference_keyword[] = "CANDRV_TYPE";
// and nested classes `spec`, `def` and `ref`.
#ifndef VEDRIN_OSEK_MODULE_SUPPORT_H
#define VEDRIN_OSEK_MODULE_SUPPORT_H

#include <cstdint>
#include <initializer_list>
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

// Builders for the tables of a module factory.
template <class T>
element_ptr spec_builder(const syntax::tree_array& clause) {
  return build_if_keyword<typename T::spec>(clause, T::keyword);
}
template <class T>
element_ptr ref_def_builder(const syntax::tree_array& clause) {
  return build_if_keyword<typename T::def>(clause, T::reference_keyword);
}
template <class T>
element_ptr object_builder(const syntax::tree_array& clause) {
  return build_object_if_keyword<T>(clause, T::keyword);
}

// The reference parameter of the first of the object classes Ts whose
// reference keyword is `keyword`; null when none is.
template <class... Ts>
std::shared_ptr<oil_cpu::ref_param> make_ref_param(const std::string& keyword) {
  std::shared_ptr<oil_cpu::ref_param> made;
  // Left to right, first match only.
  (void)std::initializer_list<int>{(!made && keyword == Ts::reference_keyword
                                        ? (made = make_element<typename Ts::ref>(), 0)
                                        : 0)...};
  return made;
}

// The type_name of a module's reference definition.
template <class T>
class keyword_ref_def : public oil_implementation::ref_def {
 public:
  std::string type_name() const override { return T::reference_keyword; }
};

// True when any of the options is on the current run's command line.
// REQUIRES: a current factory.
bool any_option(std::initializer_list<const char*> options);
bool any_option(const cmdline::option_array& given, std::initializer_list<const char*> options);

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

// A new identifier record of class R (an idb) carrying the object's name and number.
template <class R>
std::shared_ptr<R> named_id_number(const oil_cpu::object& object) {
  auto record = std::make_shared<R>();
  record->set(object.name(), object.id());
  return record;
}

}  // namespace osek
}  // namespace vedrin

#endif
