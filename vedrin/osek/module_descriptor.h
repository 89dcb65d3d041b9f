// A CAN module as one row of plain data: the key that orders generation,
// the option words that select it, its usage lines, its object types, its
// model and lint checks, its line of implementation.oil, its message texts
// and the function that makes its files. The program's table of rows is
// nira/installed_modules.cpp; each module defines its own row in its folder.
#ifndef VEDRIN_OSEK_MODULE_DESCRIPTOR_H
#define VEDRIN_OSEK_MODULE_DESCRIPTOR_H

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/cmdline.h"
#include "vedrin/message.h"
#include "vedrin/module_registry.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_element.h"

namespace vedrin {
namespace osek {

class oil_data;
struct model_context;

// A list in a row: a view of a static array. The rows hold no container, so
// they are complete before the program starts and nothing is allocated
// before main(), where a failed allocation could not be reported.
template <class T>
struct row_list {
  const T* items = nullptr;
  std::size_t count = 0;

  constexpr row_list() = default;
  template <std::size_t N>
  constexpr row_list(const T (&array)[N]) : items(array), count(N) {}

  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + count; }
  constexpr bool empty() const { return count == 0; }
};

// One object type a module brings: its OIL keywords, the builders of its
// object type definition, reference definition and object, and the maker of
// a reference to it. `defined_by` lists the options whose definition files
// define the type, for the note under an object type a run left undefined
// (empty: no such note).
struct object_type {
  const char* keyword;
  const char* reference_keyword;
  element_builder spec_builder;
  element_builder ref_def_builder;
  element_builder object_builder;
  element_ptr (*make_reference)(element_arena& arena);  // an oil_cpu::ref_param
  row_list<const char*> defined_by;
};

// Whether any of `options` is on the command line of the run the element's
// model is built for.
bool any_option_given(const oil_element& element, row_list<const char*> options);

// The reference definition of object class T: its type is T's reference keyword.
template <class T>
class module_ref_def : public oil_implementation::ref_def {
 public:
  std::string type_name() const override { return T::reference_keyword; }
};

// A reference to an object of class T: it must name an existing object
// while any option of T::required_with is given.
template <class T>
class module_reference : public oil_cpu::ref_param {
 public:
  bool must_resolve() const override { return any_option_given(*this, T::required_with); }
};

// The row entry of object class T, which declares its object type
// `keyword`, its `reference_keyword`, and `required_with`, the options
// that make a reference to it required (its module's, usually).
template <class T>
constexpr object_type object_type_of(row_list<const char*> defined_by) {
  return {T::keyword,
          T::reference_keyword,
          [](const syntax::tree_array& clause, element_arena& arena) -> element_ptr {
            return build_if_keyword<oil_implementation::spec>(clause, arena, T::keyword);
          },
          [](const syntax::tree_array& clause, element_arena& arena) -> element_ptr {
            return build_if_keyword<module_ref_def<T>>(clause, arena, T::reference_keyword);
          },
          [](const syntax::tree_array& clause, element_arena& arena) -> element_ptr {
            return build_object_if_keyword<T>(clause, arena, T::keyword);
          },
          [](element_arena& arena) -> element_ptr {
            return make_element<module_reference<T>>(arena);
          },
          defined_by};
}

// A check over the objects of the CPU section: the model checks run while
// the section is built, the lint checks once the model is complete.
using model_check = void (*)(const element_list& objects, const model_context& context);

// The two rounds in which every object is checked against the rest of the
// model (check_objects_for_headers and check_objects_for_tables, model_context.h): first what the headers say
// of it, then what the tables say.
enum class check_round { headers, tables };

// A module's check of one object of the CPU section, of any type, in one
// round; it reports through the reporter (the first error ends the run).
using object_check = void (*)(const oil_cpu::object& object, check_round round,
                              const model_context& context);

// One generated file: where it goes (the -n rule applied) and its bytes.
struct file_text {
  std::string path;
  std::string bytes;
};

// What a module's generation gives the run to save and show.
struct module_output {
  std::vector<file_text> files;
  // Text for standard output (-layout), shown before the files are put in place.
  std::string standard_output;
};

// Builds the module's records from the model, runs the checks that span
// objects, and answers the texts; it writes nothing itself. An error ends
// the run before any text of any module is saved.
using generate_function = module_output (*)(const oil_data& model, const model_context& context);

struct module_descriptor {
  // Modules generate in the order of their keys.
  const char* key;
  // Any one of these options selects the module.
  row_list<const char*> selected_by;
  // The words the module adds to the command line's, in order.
  row_list<const char*> option_words;
  row_list<const char*> usage_lines;
  row_list<object_type> object_types;
  row_list<model_check> checks;
  row_list<model_check> lint_checks;
  // The definition file implementation.oil includes while the module is
  // selected, or null when `write_implementation` (writes the module's lines
  // for the options given) decides the lines.
  const char* implementation_file;
  implementation_writer write_implementation;
  // Its texts, searched in order before the main catalog.
  row_list<const message_table*> messages;
  row_list<option_check> option_checks;
  // Null for a module that makes no file.
  generate_function generate;
  // Called in both rounds, whether or not the module is selected, for every
  // object of the module's types and of `also_checked`: first by the module
  // whose type it is, then by the others in key order; null for a module
  // that checks no object that way.
  object_check check_object;
  // The object types of other modules whose objects check_object checks too.
  row_list<const char*> also_checked;
};

// Whether the options select the module.
bool selects(const cmdline::option_array& options, const module_descriptor& module);

}  // namespace osek
}  // namespace vedrin

#endif
