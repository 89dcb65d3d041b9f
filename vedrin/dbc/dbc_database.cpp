/*
 * Looks up attribute values in a database that has already been read. attribute_text() takes the
 * object's own value first and the definition's default second, then turns an ENUM index into its
 * name through enumeration_name(); find_definition() supplies both the default and the type.
 */
#include "vedrin/dbc/dbc_database.h"

#include <cerrno>
#include <cstdlib>

namespace vedrin {
namespace dbc {

const attribute_definition* find_definition(const database& db, const std::string& name) {
  for (const attribute_definition& d : db.definitions) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

namespace {

// An ENUM value is written as the index of its name ("BA_ ... 0;"), though
// some tools write the name itself as a string.
std::string enumeration_name(const attribute_definition& definition, const attribute_value& value) {
  if (value.is_string) return value.text;
  errno = 0;
  char* end = nullptr;
  const long index = std::strtol(value.text.c_str(), &end, 10);
  // With the names {"Cyclic", "Event"}, "1" answers "Event", while "2", "-1" and "1.5" name no
  // entry and come back as written.
  if (errno != 0 || *end != '\0' || index < 0 ||
      static_cast<unsigned long>(index) >= definition.enumeration.size()) {
    return value.text;
  }
  return definition.enumeration[static_cast<std::size_t>(index)];
}

}  // namespace

bool attribute_text(const database& db, const attribute_values& values, const std::string& name,
                    std::string& text, int* line) {
  const attribute_definition* definition = find_definition(db, name);
  auto found = values.find(name);
  const attribute_value* value = nullptr;
  if (found != values.end()) {
    value = &found->second;
  } else if (definition && !definition->default_value.text.empty()) {
    value = &definition->default_value;
  }
  if (!value) return false;
  // Without a definition there is no type to read the value by, so its text is the answer.
  text = definition && definition->type == attribute_type::enumeration
             ? enumeration_name(*definition, *value)
             : value->text;
  if (line) *line = value->line;
  return true;
}

}  // namespace dbc
}  // namespace vedrin
