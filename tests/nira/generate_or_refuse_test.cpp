// Generate or refuse, over many inputs: for each seeded mutant of a few
// valid whole-middleware configurations, nira either exits 0 with files
// that compile together with an application unit and carry every declared
// object, or exits 1 with an error whose line, or a note after it, names a
// line of the configuration. Anything else (wrong files, an error that
// points nowhere, a crash) fails the case, which is reported with its seed.
//
// NIRA_PROPERTY_CASES (default 300) and NIRA_PROPERTY_SEED (default 1) pick
// the cases; run it longer after changing a check, for example with
// NIRA_PROPERTY_CASES=5000 NIRA_PROPERTY_SEED=$RANDOM and
// build/tests/nira_tests --gtest_filter='generate_or_refuse.*'.
// NIRA_PROPERTY_CLASSES=shared-CAN-ID,boundary-number runs only those
// mutation classes (the names of mutation_class_name, blanks as dashes).
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/carried_objects.h"
#include "support/configuration_mutations.h"
#include "support/output_compile.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace nira_test {
namespace {

std::uint32_t environment_number(const char* name, std::uint32_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0)) : fallback;
}

// A valid configuration and the identifiers its generated files use: the
// names a mutant's object may be renamed onto.
struct base_configuration {
  std::string name;
  std::string text;
  configuration config;
  std::vector<std::string> generated_names;
};

// The text of C files without their comments: the words of a banner or a
// table's caption collide with nothing.
std::string without_comments(const std::string& text) {
  std::string code;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      code += ' ';
    } else {
      code += text[i++];
    }
  }
  return code;
}

std::vector<std::string> identifiers_of(const std::string& text) {
  std::set<std::string> found;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalpha(c) || c == '_') {
      std::size_t end = i;
      while (end < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
        ++end;
      }
      found.insert(text.substr(i, end - i));
      i = end;
    } else if (std::isdigit(c)) {  // a number such as 0x7FF is no name
      while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
    } else {
      ++i;
    }
  }
  return {found.begin(), found.end()};
}

std::vector<std::string> middleware_args() {
  return {"-indirectnm_canmw", "-dbc", "-I", data_dir(), "-n", "out", "input.oil"};
}

base_configuration load_base(const std::string& name, const std::string& path) {
  base_configuration base;
  base.name = name;
  const std::string text = read_file(path);
  base.text = text;
  base.config = read_configuration(text);
  scoped_temp_dir dir;
  write_file(dir.file("input.oil"), text);
  const process_result r = run_nira(middleware_args(), dir.path());
  EXPECT_EQ(0, r.status) << name << ": " << r.err;
  std::string generated;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.file("out"))) {
    if (entry.path().extension() != ".dbc") generated += read_file(entry.path().string());
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(test_dir() + "/fixtures/target")) {
    generated += read_file(entry.path().string());
  }
  base.generated_names = identifiers_of(without_comments(generated));
  return base;
}

const std::vector<base_configuration>& bases() {
  static const std::vector<base_configuration> loaded = {
      load_base("can_mw", std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"),
      load_base("body_network", test_dir() + "/fixtures/middleware/body_network.oil"),
      load_base("two_nodes", test_dir() + "/fixtures/middleware/two_nodes.oil"),
  };
  return loaded;
}

struct mutant {
  std::uint32_t seed = 0;
  std::string base;
  std::vector<mutation_class> kinds;
  std::string what;  // the mutations, one per line
  std::string text;
};

// One or two mutations of one base, all drawn from `seed`.
mutant make_mutant(std::uint32_t seed, const std::vector<mutation_class>& kinds) {
  choices choose(seed);
  const base_configuration& base = choose.one_of(bases());
  mutant m;
  m.seed = seed;
  m.base = base.name;
  configuration config = base.config;
  const std::size_t count = choose.below(4) == 0 ? 2 : 1;
  for (std::size_t n = 0; n < count; ++n) {
    const mutation_class kind = choose.one_of(kinds);
    const std::string what = mutate(config, kind, choose, base.generated_names);
    if (what.empty()) continue;
    m.kinds.push_back(kind);
    m.what += std::string(mutation_class_name(kind)) + ": " + what + "\n";
  }
  m.text = write_configuration(config);
  return m;
}

std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Whether a diagnostic line, an error or a note, names a line of input.oil.
bool names_input_line(const std::string& diagnostics, std::size_t lines) {
  static const std::regex located("nira: input\\.oil:([0-9]+): (error|note): .*");
  std::istringstream in(diagnostics);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_match(line, m, located)) {
      const unsigned long n = std::stoul(m[1]);
      if (n >= 1 && n <= lines) return true;
    }
  }
  return false;
}

std::string first_lines(const std::string& text, int n) {
  std::size_t end = 0;
  for (int i = 0; i < n && end != std::string::npos; ++i) {
    end = text.find('\n', end == 0 ? 0 : end + 1);
  }
  return end == std::string::npos ? text : text.substr(0, end + 1);
}

struct verdict {
  bool accepted = false;
  std::string fault;  // empty when the rule holds
};

// Runs nira on the mutant and holds the outcome against the rule.
verdict judge(const mutant& m) {
  scoped_temp_dir dir;
  write_file(dir.file("input.oil"), m.text);
  const process_result r = run_nira(middleware_args(), dir.path());
  verdict v;
  v.accepted = r.status == 0;
  if (r.status == 0) {
    const compile_result compiled = compile_output(dir.file("out"));
    if (!compiled.ok) v.fault = "exit 0, but the output does not compile:\n" + first_lines(compiled.output, 6);
    for (const std::string& missing : uncarried_objects(m.text, dir.file("out"), r.err)) {
      v.fault += "exit 0, but " + missing + "\n";
    }
  } else if (r.status == 1) {
    if (!names_input_line(r.err, line_count(m.text))) {
      v.fault = "exit 1 without a line of input.oil:\n" + first_lines(r.err, 6);
    }
  } else {
    v.fault = "exit status " + std::to_string(r.status) + ":\n" + first_lines(r.err, 6);
  }
  return v;
}

// The classes NIRA_PROPERTY_CLASSES names ("copied-object,shared-CAN-ID"),
// or every class.
std::vector<mutation_class> chosen_classes() {
  const char* chosen = std::getenv("NIRA_PROPERTY_CLASSES");
  if (!chosen || !*chosen) return every_mutation_class();
  std::vector<mutation_class> kinds;
  const std::string list = std::string(",") + chosen + ",";
  for (mutation_class kind : every_mutation_class()) {
    std::string name = mutation_class_name(kind);
    std::replace(name.begin(), name.end(), ' ', '-');
    if (list.find("," + name + ",") != std::string::npos) kinds.push_back(kind);
  }
  return kinds;
}

TEST(generate_or_refuse, a_base_written_back_generates_the_same_files) {
  for (const base_configuration& base : bases()) {
    SCOPED_TRACE(base.name);
    std::map<std::string, std::string> files[2];
    const std::string texts[2] = {base.text, write_configuration(base.config)};
    for (int i = 0; i < 2; ++i) {
      scoped_temp_dir dir;
      write_file(dir.file("input.oil"), texts[i]);
      std::vector<std::string> args = middleware_args();
      args.insert(args.begin(), "-withoutinfo");
      ASSERT_EQ(0, run_nira(args, dir.path()).status);
      for (const fs::directory_entry& entry : fs::directory_iterator(dir.file("out"))) {
        files[i][entry.path().filename().string()] = read_file(entry.path().string());
      }
    }
    EXPECT_EQ(9u, files[0].size());
    EXPECT_TRUE(files[0] == files[1]) << "the base as written back generates other files";
  }
}

TEST(generate_or_refuse, every_mutation_class_changes_every_base) {
  for (const base_configuration& base : bases()) {
    for (mutation_class kind : every_mutation_class()) {
      SCOPED_TRACE(base.name + ", " + mutation_class_name(kind));
      configuration config = base.config;
      choices choose(7);
      EXPECT_NE("", mutate(config, kind, choose, base.generated_names));
      EXPECT_NE(write_configuration(base.config), write_configuration(config));
    }
  }
}

TEST(generate_or_refuse, configuration_mutants_are_generated_right_or_refused_at_a_line) {
  SKIP_COMPILING_ON_WINDOWS();
  const std::uint32_t cases = environment_number("NIRA_PROPERTY_CASES", 300);
  const std::uint32_t first_seed = environment_number("NIRA_PROPERTY_SEED", 1);
  const std::vector<mutation_class> kinds = chosen_classes();
  ASSERT_FALSE(kinds.empty()) << "NIRA_PROPERTY_CLASSES names no mutation class";
  ASSERT_EQ(3u, bases().size());

  // Two workers: most of a case is the C compiler, and CI has two cores.
  std::atomic<std::uint32_t> next(0);
  std::mutex lock;
  std::map<std::string, int> accepted, refused;
  std::vector<std::string> faults;
  auto work = [&] {
    for (std::uint32_t i = next++; i < cases; i = next++) {
      const mutant m = make_mutant(first_seed + i, kinds);
      const verdict v = judge(m);
      std::lock_guard<std::mutex> hold(lock);
      for (mutation_class kind : m.kinds) ++(v.accepted ? accepted : refused)[mutation_class_name(kind)];
      if (!v.fault.empty()) {
        faults.push_back("seed " + std::to_string(m.seed) + " (" + m.base + ")\n" + m.what + v.fault);
      }
    }
  };
  std::thread helper(work);
  work();
  helper.join();

  std::sort(faults.begin(), faults.end());
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  std::ostringstream summary;
  for (mutation_class kind : kinds) {
    const char* name = mutation_class_name(kind);
    summary << name << ": " << accepted[name] << " accepted, " << refused[name] << " refused; ";
  }
  std::cout << summary.str() << cases << " cases from seed " << first_seed << "\n";
}

}  // namespace
}  // namespace nira_test
