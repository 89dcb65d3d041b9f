#include "vedrin/osek/attribute_place_notes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/oil_boolean.h"
#include "vedrin/osek/oil_enum.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// One level of nesting: `ATTRIBUTE = VALUE { ... }'.
struct step {
  std::string attribute;
  std::string value;
};
using place = std::vector<step>;

bool operator==(const step& a, const step& b) { return a.attribute == b.attribute && a.value == b.value; }

// A definition tree is only as deep as the grammar lets definitions nest,
// and a note names a few places at most.
const std::size_t most_places = 8;
const std::size_t most_notes = 2;

void find_places(const oil_implementation::spec& spec, const std::string& name, place& path,
                 std::vector<place>& found) {
  for (const element_ptr& child : spec.children()) {
    if (found.size() >= most_places) return;
    if (child->name() == name) found.push_back(path);
    const auto nest = [&](const std::string& value, const oil_implementation::spec* below) {
      if (!below) return;
      path.push_back(step{child->name(), value});
      find_places(*below, name, path, found);
      path.pop_back();
    };
    if (auto enumeration = dynamic_cast<const oil_enum::def*>(child.get())) {
      for (const auto& enumerator : enumeration->enumerators()) nest(enumerator->name(), enumerator.get());
    } else if (auto boolean = dynamic_cast<const oil_boolean::def*>(child.get())) {
      nest("TRUE", boolean->true_spec().get());
      nest("FALSE", boolean->false_spec().get());
    }
  }
}

const oil_cpu::object* enclosing_object(const oil_element& element) {
  for (const oil_element* e = &element; e; e = e->parent()) {
    if (auto o = as_object(e)) return o;
  }
  return nullptr;
}

// The place of `container` below its object: a nested list is named after
// its value and hangs under the parameter that holds it.
place place_of(const oil_element& container) {
  place path;
  for (const oil_element* e = &container; e && !as_object(e);) {
    const oil_element* holder = e->parent();
    if (!holder) break;
    path.insert(path.begin(), step{holder->name(), e->name()});
    e = holder->parent();
  }
  return path;
}

std::size_t common_length(const place& a, const place& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The value already written for `attribute` in `container`, or null.
const std::string* written_value(const oil_element& container, const std::string& attribute) {
  auto list = dynamic_cast<const oil_element_list*>(&container);
  if (!list) return nullptr;
  for (const element_ptr& child : list->children()) {
    auto parameter = as_parameter(child.get());
    if (parameter && parameter->name() == attribute) return &parameter->value_text();
  }
  return nullptr;
}

// `A = X { B = Y { NAME = value; }; };' for the steps of `path` from
// `from` on: a whole parameter as it is written.
std::string form(const place& path, std::size_t from, const std::string& name, const std::string& value) {
  std::string text = name + " = " + value + ";";
  for (std::size_t i = path.size(); i-- > from;) {
    text = quote_for_note(path[i].attribute) + " = " + quote_for_note(path[i].value) + " { " + text + " };";
  }
  return text;
}

// `A = X', the innermost step of `path' (the form shows the levels around
// it), or the object itself for a place at the object's own level.
std::string place_text(const place& path, const oil_cpu::object& object) {
  if (path.empty()) return quote_for_note(object.type_keyword()) + " `" + quote_for_note(object.name()) + "'";
  return "`" + quote_for_note(path.back().attribute) + " = " + quote_for_note(path.back().value) + "'";
}

}  // namespace

bool note_attribute_place(const run_diagnostics& diagnostics, const source_position& at,
                          const std::string& name, const std::string& value,
                          const oil_element& container) {
  const oil_cpu::object* object = enclosing_object(container);
  if (!object || !object->spec()) return false;
  place path;
  std::vector<place> found;
  find_places(*object->spec(), name, path, found);
  const place here = place_of(container);
  // Nearest first: the places that share the most levels with the one the
  // attribute was written at, and of those the ones whose first level
  // below agrees with a value the container holds already.
  std::vector<std::pair<int, place>> ranked;
  for (const place& p : found) {
    const std::size_t common = common_length(p, here);
    if (common == p.size() && common == here.size()) continue;  // here itself: not news
    int rank = static_cast<int>(common) * 4;
    if (common < p.size() && common == here.size()) {
      const std::string* written = written_value(container, p[common].attribute);
      if (written && *written == p[common].value) rank += 2;
      if (written && *written != p[common].value) rank -= 1;
    }
    ranked.emplace_back(rank, p);
  }
  if (ranked.empty()) return false;
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  const std::string shown_name = quote_for_note(name);
  const std::string shown_value = value.empty() ? std::string("...") : quote_for_note(value);
  for (std::size_t i = 0; i < ranked.size() && i < most_notes; ++i) {
    if (i > 0 && ranked[i].first < ranked[0].first) break;
    const place& p = ranked[i].second;
    const std::size_t from = std::min(common_length(p, here), p.size());
    if (from == p.size()) {
      // Defined further out, at a level that encloses this one.
      note_at(diagnostics, at,
              message("`%1%' belongs to %2%, outside the braces of this value") % shown_name %
                  place_text(p, *object));
      continue;
    }
    note_at(diagnostics, at,
            message("`%1%' belongs inside %2%: `%3%'") % shown_name % place_text(p, *object) %
                form(p, from, shown_name, shown_value));
  }
  return true;
}

void note_nested_form(const run_diagnostics& diagnostics, const source_position& at,
                      const std::string& name, const oil_element& container) {
  if (as_object(&container) || !container.parent()) return;
  note_at(diagnostics, at,
          message("write it in braces after the value: `%1% = %2% { %3% = ...; };'") %
              quote_for_note(container.parent()->name()) % quote_for_note(container.name()) %
              quote_for_note(name));
}

}  // namespace osek
}  // namespace vedrin
