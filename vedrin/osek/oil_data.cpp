// The model root: builds the three sections in order, checks the OIL
// version, keeps the path index the modules read the model through, and
// writes the -debug dump.
#include "vedrin/osek/oil_data.h"

#include <algorithm>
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

// Only a parameter of a multiple definition may share its path: that is how
// repeated values stay reachable, in source order, under one path.
bool oil_data::register_element(const element_ptr& element) {
  bool multiple = false;
  if (const oil_cpu::parameter* parameter = as_parameter(element.get())) {
    multiple = parameter->definition() && parameter->definition()->multiple();
  }
  return register_element(element, multiple);
}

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

}  // namespace

namespace {

// The first slot to probe: the hash's high bits folded in, as a table of a
// power of two slots would otherwise use only its low ones.
std::size_t first_slot(std::uint64_t hash, std::size_t mask) {
  return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

}  // namespace

const element_list* oil_data::indexed(std::uint64_t hash) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = first_slot(hash, mask);; i = (i + 1) & mask) {
    const std::uint32_t list = slots_[i];
    if (list == 0) return nullptr;
    if (list_hashes_[list - 1] == hash) return &lists_[list - 1];
  }
}

element_list& oil_data::indexed_or_new(std::uint64_t hash) {
  if (element_list* found = const_cast<element_list*>(indexed(hash))) return *found;
  if (lists_.size() >= std::numeric_limits<std::uint32_t>::max() / 2) fail_internal("path index");
  if ((lists_.size() + 1) * 2 > slots_.size()) {
    std::vector<std::uint32_t> larger(std::max<std::size_t>(64, slots_.size() * 2), 0);
    const std::size_t mask = larger.size() - 1;
    for (std::uint32_t list : slots_) {
      if (list == 0) continue;
      std::size_t i = first_slot(list_hashes_[list - 1], mask);
      while (larger[i] != 0) i = (i + 1) & mask;
      larger[i] = list;
    }
    slots_.swap(larger);
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = first_slot(hash, mask);
  while (slots_[i] != 0) i = (i + 1) & mask;
  lists_.emplace_back();
  list_hashes_.push_back(hash);
  slots_[i] = static_cast<std::uint32_t>(lists_.size());
  return lists_.back();
}

// The list for the element's path. Only when its hash is already taken is
// the path itself built, to tell a second value from a different path.
element_list& oil_data::entry_for(const oil_element& element) {
  element_list& entry = indexed_or_new(element.path_hash());
  if (entry.empty()) return entry;
  const std::string path = element.full_name();
  if (has_path(*entry.front(), path)) return entry;
  return collided_[path];
}

bool oil_data::register_element(const element_ptr& element, bool multiple) {
  if (!derived_.empty()) derived_.clear();  // they may miss the new element
  element_list& entry = entry_for(*element);
  if (!multiple && !entry.empty()) return false;
  entry.push_back(element);
  return true;
}

element_ptr oil_data::find_element(const std::string& path) const {
  return find_element_at(path, 0);
}

element_ptr oil_data::find_element_at(const std::string& path, int i) const {
  const element_list& entry = find_elements(path);
  if (i < 0 || static_cast<std::size_t>(i) >= entry.size()) return nullptr;
  return entry[i];
}

const element_list& oil_data::find_elements(const std::string& path) const {
  static const element_list none;
  const element_list* found = indexed(path_hash_of(path));
  if (found && has_path(*found->front(), path)) return *found;
  if (!collided_.empty()) {
    auto c = collided_.find(path);
    if (c != collided_.end()) return c->second;
  }
  return none;
}

const element_list& oil_data::find_children(const oil_element& base,
                                            const std::string& name) const {
  static const element_list none;
  // An unnamed chain has the path "." and the odd child path "..name", an
  // empty name the path of base and a dot: both are left to the string.
  if (name.empty() || !named_from(&base)) return find_elements(base.child_path(name));
  const element_list* found = indexed(base.child_path_hash(name));
  if (found && has_child_path(*found->front(), base, name)) return *found;
  if (!collided_.empty()) return find_elements(base.child_path(name));
  return none;
}

element_ptr oil_data::find_child(const oil_element& base, const std::string& name) const {
  const element_list& found = find_children(base, name);
  return found.empty() ? nullptr : found.front();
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
    implementation.child(i)->dump(text);
    std::istringstream lines(text.str());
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
