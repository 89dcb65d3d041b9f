// The registry of generated names is only worth its checks if it holds
// every identifier the writers print. Every generated C file of the golden
// cases (each module, each variant the cases cover) is read identifier by
// identifier: each must be a C keyword, a fixed name of the registry, a
// padding bit-field name, or a name the registry's rules make from an
// object of the case's configuration. A writer that prints a new name
// without adding it to the registry fails here.
#include "vedrin/osek/indirectnm_common/generated_names.h"

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/osek/reserved_names.h"

namespace fs = std::filesystem;
namespace names = vedrin::osek::indirectnm_common;

namespace {

// The identifiers of C text, outside comments, string literals and numbers.
std::set<std::string> identifiers_of(const std::string& c) {
  std::set<std::string> found;
  std::size_t i = 0;
  const auto word_char = [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '_';
  };
  while (i < c.size()) {
    if (c.compare(i, 2, "/*") == 0) {
      const std::size_t end = c.find("*/", i + 2);
      i = end == std::string::npos ? c.size() : end + 2;
    } else if (c.compare(i, 2, "//") == 0) {
      i = c.find('\n', i);
      if (i == std::string::npos) i = c.size();
    } else if (c[i] == '"') {
      const std::size_t end = c.find('"', i + 1);
      i = end == std::string::npos ? c.size() : end + 1;
    } else if (c[i] >= '0' && c[i] <= '9') {
      while (i < c.size() && word_char(c[i])) ++i;  // 0x07FF, 20u
    } else if (word_char(c[i])) {
      const std::size_t start = i;
      while (i < c.size() && word_char(c[i])) ++i;
      found.insert(c.substr(start, i - start));
    } else {
      ++i;
    }
  }
  return found;
}

const std::set<std::string> directive_words = {"define", "include", "ifndef", "endif"};

// The names the registry's rules make from the objects of a configuration.
std::set<std::string> made_from_objects(const std::string& oil) {
  std::set<std::string> made;
  const std::regex object("(CANNODE|IPDU|MESSAGE)\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*\\{");
  for (std::sregex_iterator m(oil.begin(), oil.end(), object), end; m != end; ++m) {
    const std::string type = (*m)[1];
    const std::string name = (*m)[2];
    if (type == "CANNODE") made.insert(names::node_macro_name(name));
    if (type == "IPDU") made.insert(names::frame_structure_name(name));
    if (type == "MESSAGE") {
      made.insert(name);
      for (int piece = 1; piece <= 9; ++piece) made.insert(names::message_piece_name(name, piece));
    }
  }
  return made;
}

TEST(generated_names, account_for_every_identifier_of_every_golden_output) {
  int files_read = 0;
  for (const fs::directory_entry& golden : fs::directory_iterator(fs::path(nira_test::test_dir()) / "golden")) {
    if (!fs::is_directory(golden.path() / "expected" / "files")) continue;
    std::string oil;
    for (const fs::directory_entry& input : fs::directory_iterator(golden.path())) {
      if (input.path().extension() == ".oil") oil += nira_test::read_file(input.path().string());
    }
    const std::set<std::string> made = made_from_objects(oil);
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(golden.path() / "expected" / "files")) {
      const std::string extension = file.path().extension().string();
      if (extension != ".c" && extension != ".h") continue;
      ++files_read;
      for (const std::string& id : identifiers_of(nira_test::read_file(file.path().string()))) {
        if (vedrin::osek::is_c_reserved_word(id) || directive_words.count(id) ||
            names::find_fixed_name(id) || names::is_padding_field_name(id) || made.count(id)) {
          continue;
        }
        ADD_FAILURE() << golden.path().filename().string() << "/" << file.path().filename().string()
                      << ": `" << id << "' is not in the registry of generated names";
      }
    }
  }
  // The cases cover the files of every module; far fewer means the folder moved.
  EXPECT_GT(files_read, 40);
}

TEST(generated_names, padding_names_are_reserved_and_a_number_from_1) {
  const std::map<std::string, bool> cases = {
      {"reserved1", true},   {"reserved12", true},  {"reserved", false}, {"reserved0", false},
      {"reserved01", false}, {"reserved1a", false}, {"Reserved1", false}, {"reserved_1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, names::is_padding_field_name(c.first)) << c.first;
  EXPECT_TRUE(names::is_padding_field_name(names::padding_field_name(7)));
}

// The collision check looks up only the names objects take as they are:
// it relies on no fixed or padding name ending like a name made with a
// suffix ("<IPDU>_def", "<MESSAGE>_1" to "_9").
TEST(generated_names, no_fixed_name_ends_like_a_suffixed_identifier) {
  const std::regex suffixed(".+(_def|_[1-9])");
  for (const names::fixed_name* n = names::fixed_names_begin(); n != names::fixed_names_end(); ++n) {
    EXPECT_FALSE(std::regex_match(std::string(n->identifier), suffixed)) << n->identifier;
  }
  EXPECT_FALSE(std::regex_match(names::padding_field_name(3), suffixed));
}

TEST(generated_names, fixed_names_are_found_exactly_and_each_once) {
  std::set<std::string_view> seen;
  for (const names::fixed_name* n = names::fixed_names_begin(); n != names::fixed_names_end(); ++n) {
    EXPECT_TRUE(seen.insert(n->identifier).second) << "listed twice: " << n->identifier;
    EXPECT_EQ(n, names::find_fixed_name(n->identifier));
  }
  EXPECT_EQ(nullptr, names::find_fixed_name("can_baudrate"));
  EXPECT_EQ(nullptr, names::find_fixed_name("CAN_BAUDRATE_"));
  EXPECT_EQ(nullptr, names::find_fixed_name(""));
}

}  // namespace
