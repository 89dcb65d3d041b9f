// The readers and option test shared by the module object types.
#include "vedrin/osek/module_support.h"

#include <boost/lexical_cast.hpp>

#include "vedrin/cmdline.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

bool any_option(std::initializer_list<const char*> options) {
  return any_option(current_options(), options);
}

bool any_option(const cmdline::option_array& given, std::initializer_list<const char*> options) {
  for (const char* option : options) {
    if (given.has(option)) return true;
  }
  return false;
}

const element_list& sibling_objects(const oil_cpu::object& object) {
  return cpu_objects(*object.root());
}

std::string optional_value(const oil_cpu::object& object, const std::string& name) {
  const std::vector<std::string> values = attribute_values(object, name);
  return values.empty() ? std::string() : values.front();
}

std::uint32_t optional_number(const oil_cpu::object& object, const std::string& name) {
  return to_uint32(optional_value(object, name));
}

std::uint32_t typed_number(const oil_cpu::object& object, const std::string& name) {
  return to_uint32(typed_value(object, name, "UINT32"));
}

std::string decimal(std::uint32_t number) { return boost::lexical_cast<std::string>(number); }

}  // namespace osek
}  // namespace vedrin
