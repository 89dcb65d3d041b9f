// The model root: builds the three sections in order, checks the OIL
// version, keeps the path index of what a run looks up by path (object
// types, objects), walks an object's parameters for the queries, and writes
// the -debug dump.
#include "vedrin/osek/oil_data.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/osek/osek_sg_factory.h"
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

std::shared_ptr<oil_data> osek_sg_factory::create_oil_data() const {
  return std::make_shared<oil_data>();
}

void oil_data::parse(const syntax::tree_array& clause) { parse_children(clause); }

// REQUIRES: the oil_file clause [version, implementation, cpu].
void oil_data::parse_list(const syntax::tree_array& clause, element_list& list) {
  if (clause.size() != 3) fail_internal("oil_data::parse_list");
  const element_ptr sections[3] = {std::make_shared<oil_version>(),
                                   std::make_shared<oil_implementation>(),
                                   std::make_shared<oil_cpu>()};
  // Each section is a child before it is built, so the sections built later
  // (and the modules' checks while the CPU section is built) can already
  // reach the earlier ones through version(), implementation() and cpu().
  for (std::size_t i = 0; i < 3; ++i) {
    const element_ptr& section = sections[i];
    list.push_back(section);
    section->set_position(first_token_position(clause[i]));
    section->build(this, clause[i]);
    if (i == 0 && section->name() != required_version) {
      error_at(section->position(),
               message("OIL_VERSION exposes %1% as version") % required_version);
    }
    register_element(section);
  }
}

std::shared_ptr<oil_version> oil_data::version() const { return child_as<oil_version>(list_, 0); }
std::shared_ptr<oil_implementation> oil_data::implementation() const {
  return child_as<oil_implementation>(list_, 1);
}
std::shared_ptr<oil_cpu> oil_data::cpu() const { return child_as<oil_cpu>(list_, 2); }

namespace {

// Whether element.full_name() == path, read from the end of the path.
bool has_path(const oil_element& element, const std::string& path) {
  std::size_t end = path.size();
  bool named = false;
  for (const oil_element* e = &element; e; e = e->parent()) {
    const std::string& name = e->name();
    if (name.empty()) continue;
    if (end < name.size() + 1) return false;
    end -= name.size();
    if (path.compare(end, name.size(), name) != 0 || path[end - 1] != '.') return false;
    --end;
    named = true;
  }
  return named ? end == 0 : path == ".";
}

const oil_element* named_from(const oil_element* e) {
  while (e && e->name().empty()) e = e->parent();
  return e;
}

// Whether element.full_name() == base.child_path(name): the element's
// names are matched against the dotted `name` from its end, the rest of its
// chain against base's. Names never hold a dot, so this reads the path
// exactly as the string comparison would. REQUIRES: base or an ancestor
// is named, and the name is not empty.
bool has_child_path(const oil_element& element, const oil_element& base, const std::string& name) {
  std::size_t end = name.size();
  const oil_element* e = named_from(&element);
  for (; e && end > 0; e = named_from(e->parent())) {
    const std::string& own = e->name();
    if (end < own.size()) return false;
    end -= own.size();
    if (name.compare(end, own.size(), own) != 0) return false;
    if (end > 0) {
      if (name[end - 1] != '.') return false;
      --end;
      if (end == 0) return false;  // the name starts with a dot
    }
  }
  if (end > 0) return false;
  const oil_element* b = named_from(&base);
  while (e && b) {
    if (e == b) return true;
    if (e->name() != b->name()) return false;
    e = named_from(e->parent());
    b = named_from(b->parent());
  }
  return !e && !b;
}

// Whether the element is an object or lies below one: what a path leads to
// from there is found by walking the object's parameters.
bool at_or_below_object(const oil_element* e) {
  for (; e; e = e->parent()) {
    if (as_object(e)) return true;
  }
  return false;
}

// The first slot to probe: the hash's high bits folded in, as a table of a
// power of two slots would otherwise use only its low ones.
std::size_t first_slot(std::uint64_t hash, std::size_t mask) {
  return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

}  // namespace

std::size_t oil_data::slot_of(std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = first_slot(hash, mask);; i = (i + 1) & mask) {
    const std::uint32_t held = slots_[i];
    if (held == 0 || hashes_[held - 1] == hash) return i;
  }
}

const element_ptr& oil_data::indexed(const std::string& path) const {
  static const element_ptr none;
  if (!slots_.empty()) {
    const std::uint32_t held = slots_[slot_of(path_hash_of(path))];
    if (held != 0 && has_path(*elements_[held - 1], path)) return elements_[held - 1];
  }
  if (!collided_.empty()) {
    auto c = collided_.find(path);
    if (c != collided_.end()) return c->second;
  }
  return none;
}

// REQUIRES: base or an ancestor is named, and the name is not empty.
const element_ptr& oil_data::indexed_child(const oil_element& base,
                                           const std::string& name) const {
  static const element_ptr none;
  if (!slots_.empty()) {
    const std::uint32_t held = slots_[slot_of(base.child_path_hash(name))];
    if (held != 0 && has_child_path(*elements_[held - 1], base, name)) return elements_[held - 1];
  }
  if (!collided_.empty()) return indexed(base.child_path(name));
  return none;
}

bool oil_data::register_element(const element_ptr& element) {
  if (!derived_.empty()) derived_.clear();  // they may miss the new element
  if (at_or_below_object(element->parent())) return !find_element(element->full_name());
  if (elements_.size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
    fail_internal("path index");
  }
  if ((elements_.size() + 1) * 2 > slots_.size()) {
    std::vector<std::uint32_t> larger(std::max<std::size_t>(64, slots_.size() * 2), 0);
    const std::size_t mask = larger.size() - 1;
    for (std::uint32_t held : slots_) {
      if (held == 0) continue;
      std::size_t i = first_slot(hashes_[held - 1], mask);
      while (larger[i] != 0) i = (i + 1) & mask;
      larger[i] = held;
    }
    slots_.swap(larger);
  }
  // Only when the hash is already taken is the path itself built, to tell
  // a path taken from a different path of the same hash.
  const std::uint64_t hash = element->path_hash();
  const std::size_t i = slot_of(hash);
  if (slots_[i] != 0) {
    const std::string path = element->full_name();
    if (has_path(*elements_[slots_[i] - 1], path)) return false;
    return collided_.emplace(path, element).second;
  }
  elements_.push_back(element);
  hashes_.push_back(hash);
  slots_[i] = static_cast<std::uint32_t>(elements_.size());
  return true;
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
  if (const element_ptr& held = indexed_child(base, name)) return {held};
  if (name.find('.') != std::string::npos) return find_elements(base.child_path(name));
  return {};
}

element_ptr oil_data::find_child(const oil_element& base, const std::string& name) const {
  if (at_or_below_object(&base)) return find_parameter(base, name);
  if (name.empty() || !named_from(&base)) return find_element(base.child_path(name));
  if (const element_ptr& held = indexed_child(base, name)) return held;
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
