// What a run sets up is its own and is passed down; what belongs to the
// process is named, with its reason, in vedrin/run_context.h. This test
// finds every variable that outlives a run (of file scope, or static in a
// function or class) and is not const, and asks that its file be named
// there, so that a new one is a decision written down rather than a
// global a later run starts from.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_sources.h"

namespace {

namespace fs = std::filesystem;

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool ends_with(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A declaration whose '(' comes before any initializer declares a function
// (operator= and operator== among them).
bool declares_a_function(const std::string& line) {
  const std::size_t paren = line.find('(');
  return paren != std::string::npos && paren < line.find(" = ");
}

// The sources write the bodies of namespaces unindented, so an unindented
// declaration that is no function, type, alias or constant is a variable
// of file scope.
bool defines_a_file_scope_variable(const std::string& line) {
  if (line.empty() || !(std::isalpha(static_cast<unsigned char>(line[0])) || line[0] == '_')) return false;
  const bool ended = ends_with(line, ";") || (ends_with(line, "{") && line.find(" = ") != std::string::npos);
  if (!ended || declares_a_function(line) || line.find(' ') == std::string::npos) return false;
  for (const char* word : {"const ", "constexpr ", "static const", "static constexpr", "inline constexpr", "using ",
                           "namespace ", "enum ", "typedef ", "return ", "struct ", "class ", "extern ",
                           "friend ", "template", "static_assert"}) {
    if (starts_with(line, word)) return false;
  }
  return !ends_with(line, "= default;") && !ends_with(line, "= delete;");
}

// A static of a function or a class: indented, and no constant.
bool defines_a_static_variable(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == 0 || start == std::string::npos) return false;
  const std::string rest = line.substr(start);
  if (!starts_with(rest, "static ") || declares_a_function(rest)) return false;
  for (const char* word : {"static const", "static constexpr", "static inline constexpr"}) {
    if (starts_with(rest, word)) return false;
  }
  return ends_with(rest, ";") || ends_with(rest, "{");
}

TEST(process_state, every_variable_that_outlives_a_run_is_named_where_the_run_context_is) {
  const fs::path root = NIRA_SOURCE_DIR;
  std::ifstream context_header(root / "vedrin" / "run_context.h");
  std::stringstream named;
  named << context_header.rdbuf();
  ASSERT_NE(std::string::npos, named.str().find("What belongs to the process")) << "run_context.h not found";
  const std::vector<nira_test::program_source> sources = nira_test::program_sources(root);
  for (const nira_test::program_source& source : sources) {
    const std::string name = source.path.filename().string();
    std::ifstream in(source.path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!defines_a_file_scope_variable(line) && !defines_a_static_variable(line)) continue;
      EXPECT_NE(std::string::npos, named.str().find(name))
          << source.name << ":" << number << " holds state of the process: `" << line
          << "'; hand it to the run instead, or name " << name << " and why in vedrin/run_context.h";
    }
  }
  EXPECT_GT(sources.size(), 100u) << "the source folders were not found under " << root;
}

// The two readings on lines of the kinds the sources hold.
TEST(process_state, tells_variables_from_declarations_and_constants) {
  const struct {
    const char* line;
    bool file_scope;
    bool static_variable;
  } cases[] = {
      {"failure_record record;", true, false},
      {"ending latest = ending::returned;", true, false},
      {"volatile unsigned long failures = 0;", true, false},
      {"std::vector<int> table = {", true, false},
      {"bool passes(const element& test, token_iterator found);", false, false},
      {"bool x = f(a);", true, false},
      {"const char implementation_oil[] = \"implementation.oil\";", false, false},
      {"constexpr element end_mark{element::type::end};", false, false},
      {"using token_iterator = token_list::const_iterator;", false, false},
      {"preprocessor::~preprocessor() = default;", false, false},
      {"source_text& source_text::operator=(const source_text& other) {", false, false},
      {"bool operator==(const allocator<T>& a, const allocator<U>& b) {", false, false},
      {"namespace fs = std::filesystem;", false, false},
      {"  static unsigned serial = 0;", false, true},
      {"  static std::map<const char*, std::string> cache;", false, true},
      {"  static const std::vector<std::string> separate = {\"-n\"};", false, false},
      {"  static file_guard* active();", false, false},
      {"    return x;", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.file_scope, defines_a_file_scope_variable(c.line)) << c.line;
    EXPECT_EQ(c.static_variable, defines_a_static_variable(c.line)) << c.line;
  }
}

}  // namespace
