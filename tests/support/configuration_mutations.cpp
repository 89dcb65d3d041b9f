/*
 * Parses a configuration text into a head, a list of objects and a tail, changes one detail of it
 * by seeded choices, and prints it back. read_configuration() drives section_reader over the CPU
 * section, and mutate() hands over to one function per mutation class. Such a function edits the
 * configuration in place and answers a description, or "" when it finds nothing to change.
 * places() and numbers() hand out positions in the configuration's own lists, so an edit through
 * them lands there, and they must be collected anew after a list or text changes. The draws happen
 * in a fixed order, so an added or reordered draw changes what a seed produces.
 */
#include "support/configuration_mutations.h"

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

namespace nira_test {

namespace {

// The cast matters: isalnum() is undefined for a negative char, which a byte outside ASCII can be.
bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A reader over the CPU section of a configuration.
class section_reader {
 public:
  section_reader(const std::string& text, std::size_t at) : text_(text), at_(at) {}

  void skip_blank() {
    // Blanks and comments may alternate, so the loop goes on until the text at hand is neither.
    for (;;) {
      while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
      // At the very end compare() sees an empty piece and matches neither comment opener, so the
      // loop returns there.
      if (text_.compare(at_, 2, "//") == 0) {
        at_ = text_.find('\n', at_);
        // A line comment on a last line without a newline reaches to the end of the text.
        if (at_ == std::string::npos) at_ = text_.size();
      } else if (text_.compare(at_, 2, "/*") == 0) {
        at_ = text_.find("*/", at_) + 2;
      } else {
        return;
      }
    }
  }
  std::string identifier() {
    skip_blank();
    const std::size_t start = at_;
    while (at_ < text_.size() && identifier_char(text_[at_])) ++at_;
    // Nothing consumed means that the next character cannot be part of an identifier; a leading
    // digit is accepted here.
    if (start == at_) fail("an identifier");
    return text_.substr(start, at_ - start);
  }
  void expect(char c) {
    skip_blank();
    if (at_ >= text_.size() || text_[at_] != c) fail(std::string("`") + c + "'");
    ++at_;
  }
  // Moves past blanks but leaves the character itself for the next read.
  bool next_is(char c) {
    skip_blank();
    return at_ < text_.size() && text_[at_] == c;
  }
  // The text up to the '}' that closes the brace just read.
  std::string braced_body() {
    // The opening brace is already consumed by expect(), so the depth starts at 1. In "A = TRUE {
    // B = 1; }; }" it goes to 2, back to 1, and reaches 0 at the last brace.
    const std::size_t start = at_;
    int depth = 1;
    for (; at_ < text_.size(); ++at_) {
      if (text_[at_] == '{') ++depth;
      // The post-increment leaves the reader behind the closing brace while the returned text ends
      // before it.
      if (text_[at_] == '}' && --depth == 0) return text_.substr(start, at_++ - start);
    }
    fail("`}'");
    return "";
  }
  std::string rest() const { return text_.substr(at_); }

 private:
  [[noreturn]] void fail(const std::string& wanted) const {
    // The reader is given the whole text, so the byte counts from the start of the configuration
    // and not of the CPU section.
    throw std::invalid_argument("configuration: " + wanted + " expected at byte " + std::to_string(at_));
  }
  // Held by reference: the text must outlive the reader.
  const std::string& text_;
  std::size_t at_;
};

// The statements of an object's body, split at the ';' outside braces,
// each on one line with its blanks folded.
std::vector<std::string> statements(const std::string& body) {
  std::vector<std::string> found;
  std::string current;
  int depth = 0;
  for (char c : body) {
    if (c == '{') ++depth;
    if (c == '}') --depth;
    // A ';' inside braces belongs to its statement: "OWNNODE = TRUE { OWNCANID = 0x110; };" yields
    // the one statement "OWNNODE = TRUE { OWNCANID = 0x110; }".
    if (c == ';' && depth == 0) {
      if (!current.empty()) found.push_back(current);
      current.clear();
      continue;
    }
    const bool blank = std::isspace(static_cast<unsigned char>(c));
    // Drops leading blanks and all but the first of a run. Line ends count as blanks, which is
    // what brings a statement onto one line.
    if (blank && (current.empty() || current.back() == ' ')) continue;
    current += blank ? ' ' : c;
  }
  while (!current.empty() && current.back() == ' ') current.pop_back();
  // Text after the last ';' is kept as a statement too, and gets its ';' when written.
  if (!current.empty()) found.push_back(current);
  // A blank before a ';' is still at the end of the statements stored inside the loop above.
  for (std::string& s : found) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
  }
  return found;
}

void write_objects(std::string& out, const std::vector<oil_object>& objects) {
  for (const oil_object& o : objects) {
    out += "\t" + o.type + " " + o.name + " {\n";
    for (const std::string& a : o.attributes) out += "\t\t" + a + ";\n";
    out += "\t};\n";
  }
}

// Every object of the configuration with where it lies.
struct object_place {
  // A list and an index instead of a pointer: the place survives a reallocation of the list, but
  // inserting or removing an earlier object makes it name another one.
  std::vector<oil_object>* list;
  std::size_t index;
  oil_object& object() const { return (*list)[index]; }
};

// Objects of the first section come before those of the second, in list order, so an index drawn
// from the seed finds the same object each time.
std::vector<object_place> places(configuration& config) {
  std::vector<object_place> found;
  for (std::vector<oil_object>* list : {&config.objects, &config.second_cpu}) {
    for (std::size_t i = 0; i < list->size(); ++i) found.push_back({list, i});
  }
  return found;
}

std::map<std::string, std::string> type_of_name(configuration& config) {
  std::map<std::string, std::string> types;
  // emplace() keeps the first entry, so of two objects with one name the earlier one gives the
  // type.
  for (const object_place& p : places(config)) types.emplace(p.object().name, p.object().type);
  return types;
}

// An attribute "KEY = VALUE" whose value is one identifier: a reference,
// or an enumerator such as SEND.
bool plain_value(const std::string& attribute, std::string& key, std::string& value) {
  // The whole attribute must match, with one blank on either side of the '='. "IPDU = DOOR_STATUS"
  // does; "NODEID = 1" and "OWNNODE = TRUE { ... }" do not.
  static const std::regex pattern("([A-Za-z_][A-Za-z0-9_]*) = ([A-Za-z_][A-Za-z0-9_]*)");
  std::smatch m;
  if (!std::regex_match(attribute, m, pattern)) return false;
  key = m[1];
  value = m[2];
  return true;
}

// One number of an attribute's text.
struct number_site {
  oil_object* object;
  std::size_t attribute;
  // Offsets into the attribute's text as it was when collected; they hold until that text is
  // edited.
  std::size_t position, length;
};

// `group` is the capture of `pattern` that holds the number. An attribute with nested braces can
// give several sites.
std::vector<number_site> numbers(configuration& config, const std::regex& pattern, int group) {
  std::vector<number_site> found;
  for (const object_place& p : places(config)) {
    oil_object& o = p.object();
    for (std::size_t a = 0; a < o.attributes.size(); ++a) {
      const std::string& text = o.attributes[a];
      for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) {
        found.push_back({&o, a, static_cast<std::size_t>(m->position(group)),
                         static_cast<std::size_t>(m->length(group))});
      }
    }
  }
  return found;
}

std::string& text_of(const number_site& s) { return s.object->attributes[s.attribute]; }

std::string copy_object(configuration& config, choices& choose) {
  // one_of() reads items[0] even of an empty list, so the functions here turn an empty list away
  // before they draw.
  if (config.objects.empty()) return "";
  const std::size_t from = choose.below(config.objects.size());
  oil_object copy = config.objects[from];
  // Half of the copies keep their name and so make a duplicate; the others get a name of their
  // own.
  if (choose.below(2) == 1) copy.name += "_COPY";
  // The copy lands anywhere behind its original, up to the end: with 5 objects and `from` 2, `to`
  // is 3, 4 or 5. The original therefore keeps its index for the description below.
  const std::size_t to = from + 1 + choose.below(config.objects.size() - from);
  config.objects.insert(config.objects.begin() + static_cast<std::ptrdiff_t>(to), copy);
  return "copy of " + copy.type + " " + config.objects[from].name + " as " + copy.name;
}

std::string retarget_reference(configuration& config, choices& choose) {
  const std::map<std::string, std::string> types = type_of_name(config);
  struct reference {
    oil_object* object;
    std::size_t attribute;
    std::string key, target;
  };
  std::vector<reference> references;
  for (const object_place& p : places(config)) {
    oil_object& o = p.object();
    for (std::size_t a = 0; a < o.attributes.size(); ++a) {
      std::string key, value;
      // Only a value that names an object is a reference; this leaves out enumerators such as
      // SEND, unless an object bears that name.
      if (plain_value(o.attributes[a], key, value) && types.count(value)) {
        references.push_back({&o, a, key, value});
      }
    }
  }
  if (references.empty()) return "";
  const reference& r = choose.one_of(references);
  std::vector<std::string> others;
  // The map runs in order of names, so the candidates do not depend on the order of the objects.
  for (const auto& named : types) {
    if (named.second != types.at(r.target)) others.push_back(named.first);
  }
  if (others.empty()) return "";
  const std::string& target = choose.one_of(others);
  r.object->attributes[r.attribute] = r.key + " = " + target;
  return r.key + " = " + r.target + " in " + r.object->name + " -> " + types.at(target) + " " + target;
}

std::string rename_onto(configuration& config, choices& choose, const std::vector<std::string>& names) {
  std::vector<object_place> all = places(config);
  if (all.empty() || names.empty()) return "";
  oil_object& o = choose.one_of(all).object();
  // A copy, because the name in the object is overwritten before the references to it are looked
  // for.
  const std::string old_name = o.name;
  const std::size_t pick = choose.below(names.size());
  // When the drawn name is the one the object already has, the next in the list is taken, from the
  // last round to the first.
  const std::string& new_name = names[pick] != old_name ? names[pick] : names[(pick + 1) % names.size()];
  o.name = new_name;
  // References follow the object to its new name, so that they do not dangle. Only attributes that
  // are a plain "KEY = NAME" are followed, not names within braces.
  for (const object_place& p : places(config)) {
    for (std::string& a : p.object().attributes) {
      std::string key, value;
      if (plain_value(a, key, value) && value == old_name) a = key + " = " + new_name;
    }
  }
  return o.type + " " + old_name + " renamed " + new_name;
}

std::string move_after_cpu(configuration& config, choices& choose) {
  // One draw in four leaves the objects alone and replaces the tail with tokens that form no
  // section.
  if (choose.below(4) == 0) {
    config.tail = "garbage here ;;; {\n";
    return "tokens after the CPU section";
  }
  if (config.objects.empty()) return "";
  // Either a few objects at random, or one object with everything that
  // refers to it: a frame with its signals leaves nothing behind that
  // misses it, so only the second section can tell that it is gone.
  std::set<std::string> chosen = {choose.one_of(config.objects).name};
  if (choose.below(2) == 0) {
    // Adds up to two more draws; the set swallows repeats, so one to three names are chosen.
    for (std::size_t more = choose.below(3); more > 0; --more) chosen.insert(choose.one_of(config.objects).name);
  } else {
    // Repeats until a pass adds no name. Starting from DOOR_STATUS, a pass adds NM_DOOR_OPEN,
    // which refers to it, then DOOR_OPEN, which refers to that. An object listed before the one it
    // refers to is caught by the next pass.
    for (bool grew = true; grew;) {
      grew = false;
      for (const oil_object& o : config.objects) {
        for (const std::string& a : o.attributes) {
          std::string key, value;
          if (plain_value(a, key, value) && chosen.count(value)) grew |= chosen.insert(o.name).second;
        }
      }
    }
  }
  std::string moved;
  std::vector<oil_object> staying;
  for (oil_object& o : config.objects) {
    // The choice is by name, so objects that share a chosen name move together. Both lists keep
    // the original order.
    if (!chosen.count(o.name)) {
      staying.push_back(o);
      continue;
    }
    moved += (moved.empty() ? "" : ", ") + o.name;
    config.second_cpu.push_back(o);
  }
  config.objects = staying;
  return moved + " moved into a second CPU section";
}

std::string boundary_number(configuration& config, choices& choose) {
  // The "= " in front keeps digits inside names from matching. The hexadecimal form stands first
  // because the decimal one would match just the 0 of 0x110.
  static const std::regex value("= (0x[0-9A-Fa-f]+|[0-9]+)");
  const std::vector<number_site> sites = numbers(config, value, 1);
  if (sites.empty()) return "";
  const number_site& s = choose.one_of(sites);
  const std::string old_text = text_of(s).substr(s.position, s.length);
  // Base 0 takes the base from the prefix, so 0x110 reads as 272.
  const unsigned long long old_value = std::stoull(old_text, nullptr, 0);
  std::vector<std::string> edges = {"0",      "1",          "-1",         "7",
                                    "8",      "63",         "64",         "65",
                                    "254",    "255",        "256",        "0x7FF",
                                    "0x800",  "65535",      "65536",      "4294967295",
                                    "4294967296", "18446744073709551615", "18446744073709551616"};
  // The neighbours of the present value join the fixed edges: 500 adds 501 and 499. Zero has no
  // lower neighbour in an unsigned type.
  edges.push_back(std::to_string(old_value + 1));
  if (old_value > 0) edges.push_back(std::to_string(old_value - 1));
  const std::string& edge = choose.one_of(edges);
  const std::string before = text_of(s);
  text_of(s).replace(s.position, s.length, edge);
  return s.object->name + ": " + before + " -> " + text_of(s);
}

std::string delete_attribute(configuration& config, choices& choose) {
  std::vector<object_place> with_attributes;
  for (const object_place& p : places(config)) {
    // Objects without attributes are left out, since the draw below needs at least one to index.
    if (!p.object().attributes.empty()) with_attributes.push_back(p);
  }
  if (with_attributes.empty()) return "";
  oil_object& o = choose.one_of(with_attributes).object();
  const std::size_t a = choose.below(o.attributes.size());
  const std::string gone = o.attributes[a];
  o.attributes.erase(o.attributes.begin() + static_cast<std::ptrdiff_t>(a));
  return o.name + ": " + gone + " deleted";
}

std::string share_can_id(configuration& config, choices& choose) {
  // The word boundary stops CANID from matching inside a longer key, so each longer key is listed.
  // The pattern searches within the text, so ids nested in braces are found as well.
  static const std::regex can_id("\\b(?:CANID|OWNCANID|MAINUSECANID|RCVCANID) = (0x[0-9A-Fa-f]+|[0-9]+)");
  const std::vector<number_site> sites = numbers(config, can_id, 1);
  if (sites.empty()) return "";
  const number_site& from = choose.one_of(sites);
  const std::string id = text_of(from).substr(from.position, from.length);
  std::vector<number_site> others;
  for (const number_site& s : sites) {
    // Compares the ids as they are written: a site with the same text would not change, while
    // 0x110 and 272 count as different.
    if (text_of(s).compare(s.position, s.length, id) != 0) others.push_back(s);
  }
  if (others.empty()) return "";
  const number_site& to = choose.one_of(others);
  const std::string before = text_of(to);
  text_of(to).replace(to.position, to.length, id);
  return to.object->name + ": " + before + " -> " + text_of(to) + " (the CAN-ID of " + from.object->name + ")";
}

}  // namespace

configuration read_configuration(const std::string& text) {
  // CPU must begin a line that is not the first. The head keeps the newline before it, so the
  // section can be written straight after the head.
  const std::size_t cpu = text.find("\nCPU ");
  if (cpu == std::string::npos) throw std::invalid_argument("configuration: no CPU section");
  configuration config;
  config.head = text.substr(0, cpu + 1);
  section_reader in(text, cpu + 1);
  in.identifier();  // CPU
  config.cpu_name = in.identifier();
  in.expect('{');
  while (!in.next_is('}')) {
    oil_object o;
    o.type = in.identifier();
    o.name = in.identifier();
    in.expect('{');
    o.attributes = statements(in.braced_body());
    in.expect(';');
    config.objects.push_back(o);
  }
  in.expect('}');
  in.expect(';');
  // Comments between objects and after the section are not kept; the tail starts at the first
  // token behind it.
  in.skip_blank();
  config.tail = in.rest();
  return config;
}

std::string write_configuration(const configuration& config) {
  std::string out = config.head + "CPU " + config.cpu_name + " {\n";
  write_objects(out, config.objects);
  out += "};\n";
  // The second section appears only when a mutation has moved objects into it.
  if (!config.second_cpu.empty()) {
    out += "CPU other {\n";
    write_objects(out, config.second_cpu);
    out += "};\n";
  }
  return out + config.tail;
}

const char* mutation_class_name(mutation_class kind) {
  switch (kind) {
    case mutation_class::copied_object: return "copied object";
    case mutation_class::retargeted_reference: return "retargeted reference";
    case mutation_class::generated_name: return "generated name";
    case mutation_class::second_cpu_section: return "second CPU section";
    case mutation_class::boundary_number: return "boundary number";
    case mutation_class::deleted_attribute: return "deleted attribute";
    case mutation_class::shared_can_id: return "shared CAN-ID";
  }
  return "?";
}

// A new mutation class needs an entry here as well as its cases in mutation_class_name() and
// mutate(); a loop over this list would otherwise pass it by.
const std::vector<mutation_class>& every_mutation_class() {
  static const std::vector<mutation_class> kinds = {
      mutation_class::copied_object,      mutation_class::retargeted_reference,
      mutation_class::generated_name,     mutation_class::second_cpu_section,
      mutation_class::boundary_number,    mutation_class::deleted_attribute,
      mutation_class::shared_can_id,
  };
  return kinds;
}

std::string mutate(configuration& config, mutation_class kind, choices& choose,
                   const std::vector<std::string>& generated_names) {
  switch (kind) {
    case mutation_class::copied_object: return copy_object(config, choose);
    case mutation_class::retargeted_reference: return retarget_reference(config, choose);
    case mutation_class::generated_name: return rename_onto(config, choose, generated_names);
    case mutation_class::second_cpu_section: return move_after_cpu(config, choose);
    case mutation_class::boundary_number: return boundary_number(config, choose);
    case mutation_class::deleted_attribute: return delete_attribute(config, choose);
    case mutation_class::shared_can_id: return share_can_id(config, choose);
  }
  return "";
}

}  // namespace nira_test
