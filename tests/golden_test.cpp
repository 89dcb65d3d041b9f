// Golden end-to-end cases: every directory tests/golden/<case>/ holds the
// input files, a file `args` with the command line (one argument per line;
// @DATA@ stands for the repository's definition-file folder), and
// expected/ with `status`, `stderr`, `stdout` (each optional: 0 and empty
// by default) and files/, the exact set of files the run leaves in its
// working directory besides the inputs.
//
// NIRA_UPDATE_GOLDEN=1 rewrites expected/ from the actual run, so a
// deliberate change is one command and a reviewed diff. Banner dates and
// command lines are masked.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

namespace fs = std::filesystem;
using namespace nira_test;

namespace {

std::vector<std::string> read_args(const fs::path& file) {
  std::vector<std::string> args;
  std::istringstream in(read_file(file.string()));
  std::string line;
  while (std::getline(in, line)) {
    size_t at = line.find("@DATA@");
    if (at != std::string::npos) line.replace(at, 6, data_dir());
    args.push_back(line);
  }
  return args;
}

// Replaces the date line and the command line of full banners, which
// differ from run to run and machine to machine.
std::string mask_banner(const std::string& text) {
  static const std::regex date(R"(\n \*  [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d\d:\d\d:\d\d \d{4}\n \*  NIRA Version 2\.11\n \*  [^\n]*\n)");
  // can_com.dbc holds the same facts on one comment line.
  static const std::regex dbc_date(R"((CM_ "[^,"\n]*), [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d\d:\d\d:\d\d \d{4}, NIRA Version 2\.11, [^"\n]*";)");
  const std::string masked =
      std::regex_replace(text, date, "\n *  <date>\n *  NIRA Version 2.11\n *  <command line>\n");
  return std::regex_replace(masked, dbc_date, "$1, <date>, NIRA Version 2.11, <command line>\";");
}

std::set<std::string> relative_files(const fs::path& root) {
  std::set<std::string> files;
  if (!fs::exists(root)) return files;
  for (fs::recursive_directory_iterator it(root), end; it != end; ++it) {
    if (fs::is_regular_file(it->status())) {
      files.insert(fs::relative(it->path(), root).generic_string());
    }
  }
  return files;
}

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  fs::path root = fs::path(test_dir()) / "golden";
  if (!fs::exists(root)) return names;
  for (fs::directory_iterator it(root), end; it != end; ++it) {
    if (fs::exists(it->path() / "args")) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string optional_file(const fs::path& p, const std::string& fallback = "") {
  return fs::exists(p) ? read_file(p.string()) : fallback;
}

class golden : public ::testing::TestWithParam<std::string> {};

TEST_P(golden, matches_expected_output) {
  const fs::path source = fs::path(test_dir()) / "golden" / GetParam();
  const fs::path expected = source / "expected";
  scoped_temp_dir work;

  // Copy the inputs (everything but args and expected/).
  std::set<std::string> inputs;
  for (const std::string& rel : relative_files(source)) {
    if (rel == "args" || rel.rfind("expected/", 0) == 0) continue;
    inputs.insert(rel);
    fs::path target = fs::path(work.path()) / rel;
    fs::create_directories(target.parent_path());
    fs::copy_file(source / rel, target);
  }

  process_result r = run_nira(read_args(source / "args"), work.path());

  std::map<std::string, std::string> produced;
  for (const std::string& rel : relative_files(work.path())) {
    if (!inputs.count(rel)) produced[rel] = mask_banner(read_generated(work.file(rel)));
  }

  if (std::getenv("NIRA_UPDATE_GOLDEN")) {
    fs::remove_all(expected);
    fs::create_directories(expected / "files");
    if (r.status != 0) write_file((expected / "status").string(), std::to_string(r.status) + "\n");
    if (!r.err.empty()) write_file((expected / "stderr").string(), r.err);
    if (!r.out.empty()) write_file((expected / "stdout").string(), r.out);
    for (const auto& f : produced) write_file((expected / "files" / f.first).string(), f.second);
    return;
  }

  EXPECT_EQ(std::stoi(optional_file(expected / "status", "0")), r.status);
  EXPECT_EQ(optional_file(expected / "stderr"), r.err);
  EXPECT_EQ(optional_file(expected / "stdout"), r.out);
  std::set<std::string> want = relative_files(expected / "files");
  std::set<std::string> got;
  for (const auto& f : produced) got.insert(f.first);
  EXPECT_EQ(want, got) << "the set of files left by the run differs";
  for (const std::string& rel : want) {
    if (produced.count(rel)) {
      EXPECT_EQ(read_file((expected / "files" / rel).string()), produced[rel]) << rel;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(cases, golden, ::testing::ValuesIn(case_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(name.begin(), name.end(),
                                           [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(golden);

}  // namespace
