// The ten standard attribute types: a definition builder per type keyword,
// and the value object for a keyword; a reference comes from the module whose
// object type has the keyword.
#include <functional>
#include <map>

#include "vedrin/osek/oil_boolean.h"
#include "vedrin/osek/oil_datatype.h"
#include "vedrin/osek/oil_enum.h"
#include "vedrin/osek/oil_float.h"
#include "vedrin/osek/oil_integer.h"
#include "vedrin/osek/oil_string.h"
#include "vedrin/osek/oil_symbolname.h"
#include "vedrin/osek/model_context.h"

namespace vedrin {
namespace osek {

namespace {

// Binds the definition type at compile time, while the keyword remains an ordinary argument.
template <class Def>
element_ptr build_def(const syntax::tree_array& clause, element_arena& arena, const char* keyword) {
  return build_if_keyword<Def>(clause, arena, keyword);
}

// Each of these wrappers fixes one pair of type and keyword, which leaves a function of clause and
// arena alone, the form that builder_list stores.
element_ptr boolean_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_boolean::def>(c, a, "BOOLEAN"); }
element_ptr enum_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_enum::def>(c, a, "ENUM"); }
element_ptr float_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_float::def>(c, a, "FLOAT"); }
element_ptr int32_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_int32::def>(c, a, "INT32"); }
element_ptr uint32_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_uint32::def>(c, a, "UINT32"); }
element_ptr int64_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_int64::def>(c, a, "INT64"); }
element_ptr uint64_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_uint64::def>(c, a, "UINT64"); }
element_ptr string_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_string::def>(c, a, "STRING"); }
element_ptr datatype_def(const syntax::tree_array& c, element_arena& a) { return build_def<oil_datatype::def>(c, a, "DATATYPE"); }
element_ptr symbolname_def(const syntax::tree_array& c, element_arena& a) {
  return build_def<oil_symbolname::def>(c, a, "SYMBOLNAME");
}

using value_maker = oil_implementation::def::value_maker;

// Creates a value object that has no definition yet; new_parameter attaches it afterwards.
template <class T>
element_ptr make_value(element_arena& arena) {
  return make_element<T>(arena);
}

// The keys must be spelled like the keywords in the builders above: a keyword not found here is
// treated as a reference.
const std::map<std::string, value_maker>& value_makers() {
  static const std::map<std::string, value_maker> makers = {
      {"BOOLEAN", &make_value<oil_boolean>},   {"ENUM", &make_value<oil_enum>},
      {"FLOAT", &make_value<oil_float>},       {"INT32", &make_value<oil_int32>},
      {"UINT32", &make_value<oil_uint32>},     {"INT64", &make_value<oil_int64>},
      {"UINT64", &make_value<oil_uint64>},     {"STRING", &make_value<oil_string>},
      {"SYMBOLNAME", &make_value<oil_symbolname>}, {"DATATYPE", &make_value<oil_datatype>},
  };
  return makers;
}

}  // namespace

// A new standard type needs an entry both here and in value_makers(), since one creates
// definitions and the other their values.
const builder_list& standard_attr_def_builders() {
  static const builder_list builders = {&boolean_def, &enum_def,   &float_def,    &int32_def,
                                        &uint32_def,  &int64_def,  &uint64_def,   &string_def,
                                        &datatype_def, &symbolname_def};
  return builders;
}

// Returns null if the keyword names neither a value type nor a referenced object type, so callers
// must test the result.
std::shared_ptr<oil_cpu::parameter> new_parameter(const model_context& context, element_arena& arena,
                                                  const oil_implementation::def& definition) {
  std::shared_ptr<oil_cpu::parameter> p;
  // Found once per definition: a value type, else the first module, in key
  // order, whose object type has the reference keyword.
  if (!definition.chosen_value_maker()) {
    // The choice is stored in the definition even though it is passed as const. If nothing is
    // found, nothing is stored, and the next call searches again.
    const std::string& keyword = definition.type_keyword();
    auto it = value_makers().find(keyword);
    // Value types win: a module whose reference keyword equalled "INT32" would not be consulted.
    if (it != value_makers().end()) {
      definition.choose_value_maker(it->second);
    } else if (const object_type* type = context.referenced_type(keyword)) {
      definition.choose_value_maker(type->make_reference);
    }
  }
  // Reads the maker back from the definition, whether it was chosen just now or by an earlier
  // call.
  if (value_maker make = definition.chosen_value_maker()) {
    // The cast has no run-time check, so every maker must return an object derived from
    // oil_cpu::parameter.
    p = std::static_pointer_cast<oil_cpu::parameter>(make(arena));
  }
  // Covers both a missing maker and a maker that returned null.
  if (!p) return nullptr;
  // Makers receive only the arena, so the link to the definition has to be set here, before the
  // parameter is handed out.
  p->set_definition(definition);
  return p;
}

}  // namespace osek
}  // namespace vedrin
