// Seeded semantic mutations of a valid configuration: the mistakes a user
// makes with a whole middleware (an object copied, a reference retargeted
// to an object of another type, a name that the generated C already uses,
// objects moved after the CPU section, a number at the edge of its range,
// an attribute line deleted, a CAN-ID given twice). A mutant is a whole
// OIL text; the property tests hold each against the rule that nira either
// writes right files or refuses with an error that names the place.
//
// The configuration is read into a list of objects, each a list of
// attribute statements, and written back one statement per line, so an
// error can point at the very line a mutation touched.
#ifndef NIRA_TESTS_SUPPORT_CONFIGURATION_MUTATIONS_H
#define NIRA_TESTS_SUPPORT_CONFIGURATION_MUTATIONS_H

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace nira_test {

struct oil_object {
  std::string type;
  std::string name;
  std::vector<std::string> attributes;  // each "NAME = VALUE", without its ';'
};

struct configuration {
  std::string head;      // everything before the CPU section: comments, #include
  std::string cpu_name;  // of the CPU section
  std::vector<oil_object> objects;
  std::vector<oil_object> second_cpu;  // objects of a second CPU section written after the first
  std::string tail;                    // tokens after the sections
};

// REQUIRES: `text` is a configuration of one CPU section whose objects
// hold no comments with braces.
configuration read_configuration(const std::string& text);
std::string write_configuration(const configuration& config);

enum class mutation_class {
  copied_object,
  retargeted_reference,
  generated_name,
  second_cpu_section,
  boundary_number,
  deleted_attribute,
  shared_can_id,
};

const char* mutation_class_name(mutation_class kind);
const std::vector<mutation_class>& every_mutation_class();

// A deterministic source of choices: the same seed makes the same mutants
// on every host (the standard distributions may differ between libraries).
class choices {
 public:
  explicit choices(std::uint32_t seed) : engine_(seed) {}
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(engine_() % n); }
  template <typename T>
  const T& one_of(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::mt19937 engine_;
};

// Applies one mutation of `kind` to `config` and answers what it did
// ("IPDU = ENGINE_STATUS in NM_ENGINE_SPEED -> IPDU = engine"), or ""
// when the configuration holds nothing the kind can change. Generated
// names are drawn from `generated_names`.
std::string mutate(configuration& config, mutation_class kind, choices& choose,
                   const std::vector<std::string>& generated_names);

}  // namespace nira_test

#endif
