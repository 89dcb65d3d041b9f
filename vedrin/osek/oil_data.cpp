// The model root: builds the three sections in order, checks the OIL
// version, keeps the index of what a run looks up by path (object types,
// objects), walks an object's parameters for the queries, and writes
// the -debug dump.
#include "vedrin/osek/oil_data.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {
const char* const required_version = "2.5";

template <class T>
std::shared_ptr<T> child_as(const element_list& list, std::size_t i) {
  return i < list.size() ? std::dynamic_pointer_cast<T>(list[i]) : nullptr;
}
}  // namespace

void oil_data::parse(const syntax::tree_array& clause) { parse_children(clause); }

// REQUIRES: the oil_file clause [version, implementation, cpu].
void oil_data::parse_list(const syntax::tree_array& clause, element_list& list) {
  if (clause.size() != 3 || &list != &list_) fail_internal("oil_data::parse_list");
  for (std::size_t i = 0; i < 3; ++i) build_section(clause[i]);
}

// Each section is a child before it is built, so the sections built later
// (and the modules' checks while the CPU section is built) can already
// reach the earlier ones through version(), implementation() and cpu().
const element_ptr& oil_data::add_section(const source_position& first) {
  element_arena& arena = elements();
  switch (list_.size()) {
    case 0:
      list_.push_back(make_element<oil_version>(arena));
      break;
    case 1:
      list_.push_back(make_element<oil_implementation>(arena));
      break;
    case 2:
      list_.push_back(make_element<oil_cpu>(arena));
      break;
    default:
      fail_internal("oil_data::add_section");
  }
  list_.back()->set_position(first);
  return list_.back();
}

void oil_data::enter_section(const element_ptr& section) {
  if (section == list_.front() && section->name() != required_version) {
    error_at(diagnostics_of(*this), section->position(),
             message("OIL_VERSION exposes %1% as version") % required_version);
  }
  register_element(section);
}

void oil_data::build_section(const syntax::tree_node& node) {
  const element_ptr& section = add_section(first_token_position(node));
  section->build(this, node);
  enter_section(section);
}

void oil_data::begin_cpu(const syntax::tree_array& head) {
  const element_ptr& section = add_section(first_token_position(head[0]));
  section->set_parent(this);
  static_cast<oil_cpu&>(*section).begin(head);
}

void oil_data::build_object(const syntax::tree_node& item) {
  if (list_.size() != 3) fail_internal("oil_data::build_object");
  static_cast<oil_cpu&>(*list_[2]).add_object(item);
}

void oil_data::end_cpu(const syntax::tree_array& tail) {
  if (list_.size() != 3) fail_internal("oil_data::end_cpu");
  static_cast<oil_cpu&>(*list_[2]).end(tail);
  enter_section(list_[2]);
}

element_arena& elements_of(const oil_element& element) {
  const oil_data* root = element.root();
  if (!root) fail_internal("element outside a model");
  return root->elements();
}

std::shared_ptr<oil_version> oil_data::version() const { return child_as<oil_version>(list_, 0); }
std::shared_ptr<oil_implementation> oil_data::implementation() const {
  return child_as<oil_implementation>(list_, 1);
}
std::shared_ptr<oil_cpu> oil_data::cpu() const { return child_as<oil_cpu>(list_, 2); }

namespace {

const oil_element* named_from(const oil_element* e) {
  while (e && e->name().empty()) e = e->parent();
  return e;
}

// Whether the element is an object or lies below one: what a path leads to
// from there is found by walking the object's parameters.
bool at_or_below_object(const oil_element* e) {
  for (; e; e = e->parent()) {
    if (as_object(e)) return true;
  }
  return false;
}

}  // namespace

std::size_t oil_data::index_key_hash::operator()(const index_key& key) const {
  const std::size_t name = std::hash<std::string_view>()(key.name);
  const std::size_t parent = std::hash<const oil_element*>()(key.parent);
  return name ^ (parent + 0x9e3779b97f4a7c15ull + (name << 6) + (name >> 2));
}

oil_data::index_key oil_data::key_of(const oil_element& element) {
  const oil_element* named = named_from(&element);
  if (!named) return {nullptr, std::string_view()};
  return {named_from(named->parent()), named->name()};
}

const element_ptr& oil_data::indexed(const index_key& key) const {
  static const element_ptr none;
  const auto held = index_.find(key);
  return held == index_.end() ? none : held->second;
}

const element_ptr& oil_data::indexed(std::string_view path) const {
  static const element_ptr none;
  if (path == ".") return indexed(index_key{nullptr, std::string_view()});
  if (path.size() < 2 || path[0] != '.') return none;
  return indexed_below(nullptr, path.substr(1));
}

// The element that the dot-joined `names` lead to from `parent`, one
// index step per name. A name may hold a dot itself (the OIL version
// "2.5" names its section), so every dot is tried as the end of a name,
// the nearest first: a path has few dots, and names without one are
// found on the first try.
const element_ptr& oil_data::indexed_below(const oil_element* parent,
                                           std::string_view names) const {
  static const element_ptr none;
  for (std::size_t end = names.find('.');; end = names.find('.', end + 1)) {
    const std::string_view name = names.substr(0, end);
    if (name.empty()) return none;
    if (const element_ptr& held = indexed(index_key{parent, name})) {
      if (end == std::string_view::npos) return held;
      if (const element_ptr& below = indexed_below(held.get(), names.substr(end + 1))) {
        return below;
      }
    }
    if (end == std::string_view::npos) return none;
  }
}

bool oil_data::register_element(const element_ptr& element) {
  if (!derived_.empty()) derived_.clear();  // they may miss the new element
  if (at_or_below_object(element->parent())) return !find_element(element->full_name());
  return index_.try_emplace(key_of(*element), element).second;
}

// A parameter's path is its object's path, then the dotted name that
// leads to it from the object.
element_list oil_data::find_elements(const std::string& path) const {
  if (const element_ptr& held = indexed(path)) return {held};
  const std::size_t cpu_end = path.find('.', 1);
  if (cpu_end == std::string::npos) return {};
  const std::size_t object_end = path.find('.', cpu_end + 1);
  if (object_end == std::string::npos) return {};
  const element_ptr& object = indexed(path.substr(0, object_end));
  if (!as_object(object.get())) return {};
  return find_parameters(*object, std::string_view(path).substr(object_end + 1));
}

element_ptr oil_data::find_element(const std::string& path) const {
  return find_element_at(path, 0);
}

element_ptr oil_data::find_element_at(const std::string& path, int i) const {
  const element_list found = find_elements(path);
  if (i < 0 || static_cast<std::size_t>(i) >= found.size()) return nullptr;
  return found[i];
}

// An unnamed chain has the path "." and the odd child path "..name", an
// empty name the path of base and a dot: both are left to the string, as
// is a dotted name from above an object down to its parameters.
element_list oil_data::find_children(const oil_element& base, const std::string& name) const {
  if (at_or_below_object(&base)) return find_parameters(base, name);
  if (name.empty() || !named_from(&base)) return find_elements(base.child_path(name));
  if (const element_ptr& held = indexed(index_key{named_from(&base), name})) return {held};
  if (name.find('.') != std::string::npos) return find_elements(base.child_path(name));
  return {};
}

element_ptr oil_data::find_child(const oil_element& base, const std::string& name) const {
  if (at_or_below_object(&base)) return find_parameter(base, name);
  if (name.empty() || !named_from(&base)) return find_element(base.child_path(name));
  if (const element_ptr& held = indexed(index_key{named_from(&base), name})) return held;
  if (name.find('.') != std::string::npos) return find_element(base.child_path(name));
  return nullptr;
}

// ---- the walk over an object's parameters ----

namespace {

// A dotted name read component by component: whether it begins with the
// component `own`, whether that is all of it, and what follows. The dot
// after `own` is tested before the text, so a wrong child is mostly told
// by one character, and the name is never split.
struct dotted_name {
  std::string_view text;

  bool begins_with(const std::string& own) const {
    const std::size_t n = own.size();
    return n > 0 && text.size() >= n && (text.size() == n || text[n] == '.') &&
           std::memcmp(text.data(), own.data(), n) == 0;
  }
  // REQUIRES: begins_with(own).
  bool ends_after(const std::string& own) const { return text.size() == own.size(); }
  dotted_name after(const std::string& own) const {
    return {std::string_view(text.data() + own.size() + 1, text.size() - own.size() - 1)};
  }
};

// The same for a name given as its components.
struct name_parts {
  const std::string_view* part;
  std::size_t count;

  bool begins_with(const std::string& own) const {
    return count > 0 && !own.empty() && part[0] == own;
  }
  bool ends_after(const std::string&) const { return count == 1; }
  name_parts after(const std::string&) const { return {part + 1, count - 1}; }
};

// The walks call visit(parameter) for each parameter found, in order, and
// stop (false) as soon as it answers false. A walk goes one level down per
// component of the name, so its depth is bounded by the name.
template <class Name, class Visit>
bool walk_container(const oil_element_list& container, const Name& name, Visit& visit);

// From a value, the first component names the nested list of the value.
// That list is no parameter: a name ending there leads to nothing.
template <class Name, class Visit>
bool walk_value(const oil_cpu::attr_param& value, const Name& name, Visit& visit) {
  const oil_element_list* nested = value.sub_parameters();
  if (!nested) return true;
  const std::string& own = nested->name();
  if (!name.begins_with(own) || name.ends_after(own)) return true;
  return walk_container(*nested, name.after(own), visit);
}

template <class Name, class Visit>
bool walk_container(const oil_element_list& container, const Name& name, Visit& visit) {
  for (const element_ptr& child : container.children()) {
    const std::string& own = child->name();
    if (!name.begins_with(own)) continue;
    if (name.ends_after(own)) {
      if (as_parameter(child.get()) && !visit(child)) return false;
    } else if (const oil_cpu::attr_param* value = as_value(child.get())) {
      if (!walk_value(*value, name.after(own), visit)) return false;
    }
  }
  return true;
}

template <class Name, class Visit>
void walk_parameters(const oil_element& base, const Name& name, Visit visit) {
  if (const oil_cpu::attr_param* value = as_value(&base)) {
    walk_value(*value, name, visit);
  } else if (const oil_cpu::object* object = as_object(&base)) {
    walk_container(*object, name, visit);
  } else if (auto list = dynamic_cast<const oil_element_list*>(&base)) {
    walk_container(*list, name, visit);
  }
}

// Parameter number i that `name` leads to, or null.
template <class Name>
const element_ptr& parameter_at(const oil_element& base, const Name& name, std::size_t i) {
  static const element_ptr none;
  const element_ptr* found = nullptr;
  walk_parameters(base, name, [&](const element_ptr& parameter) {
    if (i > 0) {
      --i;
      return true;
    }
    found = &parameter;
    return false;
  });
  return found ? *found : none;
}

}  // namespace

const element_ptr& find_parameter(const oil_element& base, std::string_view name, std::size_t i) {
  return parameter_at(base, dotted_name{name}, i);
}

const element_ptr& find_parameter(const oil_element& base,
                                  std::initializer_list<std::string_view> name, std::size_t i) {
  return parameter_at(base, name_parts{name.begin(), name.size()}, i);
}

namespace {

// Calls visit(list) for each parameter list that `prefix` leads to from
// `container`, in the order the walks above meet them: the container
// itself for an empty prefix, else the nested lists of its values as for
// a name that goes on below the prefix.
template <class Visit>
void walk_lists(const oil_element_list& container, const name_parts& prefix, Visit& visit);

template <class Visit>
void walk_lists_of_value(const oil_cpu::attr_param& value, const name_parts& prefix,
                         Visit& visit) {
  const oil_element_list* nested = value.sub_parameters();
  if (!nested || !prefix.begins_with(nested->name())) return;
  walk_lists(*nested, prefix.after(nested->name()), visit);
}

template <class Visit>
void walk_lists(const oil_element_list& container, const name_parts& prefix, Visit& visit) {
  if (prefix.count == 0) {
    visit(container);
    return;
  }
  for (const element_ptr& child : container.children()) {
    if (!prefix.begins_with(child->name())) continue;
    if (const oil_cpu::attr_param* value = as_value(child.get())) {
      walk_lists_of_value(*value, prefix.after(child->name()), visit);
    }
  }
}

}  // namespace

void find_first_parameters(const oil_element& base, std::initializer_list<std::string_view> prefix,
                           const std::string_view* names, std::size_t count,
                           const oil_element** found) {
  std::fill(found, found + count, nullptr);
  std::size_t missing = count;
  const auto visit = [&](const oil_element_list& list) {
    for (const element_ptr& child : list.children()) {
      if (missing == 0) return;
      if (!as_parameter(child.get())) continue;
      for (std::size_t i = 0; i < count; ++i) {
        if (!found[i] && !child->name().empty() && names[i] == child->name()) {
          found[i] = child.get();
          --missing;
        }
      }
    }
  };
  const name_parts parts{prefix.begin(), prefix.size()};
  if (const oil_cpu::attr_param* value = as_value(&base)) {
    walk_lists_of_value(*value, parts, visit);
  } else if (const oil_cpu::object* object = as_object(&base)) {
    walk_lists(*object, parts, visit);
  } else if (auto list = dynamic_cast<const oil_element_list*>(&base)) {
    walk_lists(*list, parts, visit);
  }
}

element_list find_parameters(const oil_element& base, std::string_view name) {
  element_list found;
  walk_parameters(base, dotted_name{name}, [&](const element_ptr& parameter) {
    found.push_back(parameter);
    return true;
  });
  return found;
}

namespace {

using objects_by_type = std::map<std::string, std::vector<const oil_cpu::object*>>;

objects_by_type group_objects(const oil_data& root) {
  objects_by_type groups;
  for (const element_ptr& child : cpu_objects(root)) {
    auto object = dynamic_cast<const oil_cpu::object*>(child.get());
    if (object) groups[object->type_keyword()].push_back(object);
  }
  return groups;
}

// Every definition but the last continues the tree branch down to the next
// one: its indented lines get a `|' in their first column.
void dump_implementation(const oil_implementation& implementation, std::ostream& out) {
  const std::size_t count = implementation.child_count();
  for (std::size_t i = 0; i < count; ++i) {
    std::ostringstream text;
    text.exceptions(std::ios::badbit);
    implementation.child(i)->dump(text);
    std::istringstream lines(text.str());
    lines.exceptions(std::ios::badbit);
    std::string line;
    while (std::getline(lines, line)) {
      if (i + 1 < count && !line.empty() && line[0] == ' ') line[0] = '|';
      out << line << '\n';
    }
  }
}

}  // namespace

void oil_data::dump(std::ostream& out) const {
  const objects_by_type groups = group_objects(*this);
  for (const auto& group : groups) {
    out << "Category [" << group.first << "]\n";
    for (const oil_cpu::object* object : group.second) {
      out << std::setw(10) << object->id() << "      " << object->name() << '\n';
    }
  }
  if (auto section = implementation()) dump_implementation(*section, out);
  for (const auto& group : groups) {
    out << "Object - " << group.first << " Object\n";
    for (const oil_cpu::object* object : group.second) object->dump(out);
  }
}

}  // namespace osek
}  // namespace vedrin
