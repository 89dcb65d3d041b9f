// Runs in one process must not see each other: every case is run once in a
// fresh child process and then twice in this process, in scratch directories
// of their own, and all three must print the same and leave the same files.
// A Japanese run must not leave its language to an English one after it.
#include "nira/run.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/reporter.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

// What a run leaves: its status, its diagnostics and every file below its
// working directory except the inputs, by relative path.
struct run_outcome {
  int status = -1;
  std::string diagnostics;
  std::map<std::string, std::string> files;
};

bool operator==(const run_outcome& a, const run_outcome& b) {
  return a.status == b.status && a.diagnostics == b.diagnostics && a.files == b.files;
}

std::ostream& operator<<(std::ostream& out, const run_outcome& o) {
  out << "status " << o.status << "\n" << o.diagnostics;
  for (const auto& f : o.files) out << "file " << f.first << " (" << f.second.size() << " bytes)\n";
  return out;
}

const char input_name[] = "config.oil";

std::map<std::string, std::string> files_below(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (fs::recursive_directory_iterator it(directory), end; it != end; ++it) {
    if (!fs::is_regular_file(it->path())) continue;
    const std::string relative = fs::relative(it->path(), directory).generic_string();
    if (relative != input_name) files[relative] = read_file(it->path().string());
  }
  return files;
}

struct run_case {
  const char* name;
  std::string input;  // the content of config.oil
  std::vector<std::string> options;
};

std::vector<std::string> arguments_of(const run_case& c) {
  std::vector<std::string> args{"-withoutinfo", "-I", data_dir(), "-n", "out"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(input_name);
  return args;
}

run_outcome in_child(const run_case& c) {
  scoped_temp_dir work;
  write_file(work.file(input_name), c.input);
  const process_result r = run_nira(arguments_of(c), work.path());
  return {r.status, r.err, files_below(work.path())};
}

run_outcome in_process(const run_case& c) {
  scoped_temp_dir work;
  write_file(work.file(input_name), c.input);
  std::vector<std::string> args{"nira"};
  const std::vector<std::string> rest = arguments_of(c);
  args.insert(args.end(), rest.begin(), rest.end());
  std::ostringstream diagnostics;
  vedrin::set_diagnostic_stream(&diagnostics);
  const int status = nira::run_in(args, work.path());
  vedrin::set_diagnostic_stream(nullptr);
  return {status, diagnostics.str(), files_below(work.path())};
}

std::string example(const std::string& name) {
  return read_file(std::string(NIRA_SOURCE_DIR) + "/examples/" + name);
}

// An error found late, in the model, after the module factories exist and
// the CAN common objects have been counted.
const char late_error[] =
    "#include \"implementation.oil\"\n"
    "CPU c {\n"
    "  CANCOMMON common { MAINCYCLE = 10; };\n"
    "  CANNODE a { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x100; }; };\n"
    "  CANDRV d { BAUDRATE = 500; CHANNEL = 0; NOSUCHATTRIBUTE = 1; };\n"
    "};\n";

TEST(in_process_run, a_second_run_behaves_like_a_fresh_process) {
  const run_case cases[] = {
      {"whole_middleware", example("can_mw.oil"), {"-indirectnm_canmw"}},
      {"network_management", example("can_nm.oil"), {"-indirectnm_cannm"}},
      {"driver", example("minimal.oil"), {"-indirectnm_candrv"}},
      {"middleware_as_three_modules",
       example("can_mw.oil"),
       {"-indirectnm_candrv", "-indirectnm_cancom", "-indirectnm_cannm"}},
      {"late_error", late_error, {"-indirectnm_candrv"}},
      {"japanese_late_error", late_error, {"-lj", "-indirectnm_candrv"}},
      {"syntax_error", "#include \"implementation.oil\"\nCPU", {}},
      {"missing_include", "#include <none.oil>\n", {"-indirectnm_cannm"}},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    const run_outcome fresh = in_child(c);
    EXPECT_EQ(fresh, in_process(c));
    EXPECT_EQ(fresh, in_process(c));
  }
}

TEST(in_process_run, each_run_starts_from_english_and_the_start_settings) {
  // A Japanese run with -sjis that stops on an error, then an English run
  // without -sjis: the second must print what a fresh process prints.
  const std::string input = std::string(late_error) + "/* never closed";
  const run_case japanese{"japanese", input, {"-lj", "-sjis", "-indirectnm_candrv"}};
  const run_case english{"english", input, {"-indirectnm_candrv"}};
  EXPECT_NE(in_child(english).diagnostics, in_process(japanese).diagnostics);
  const run_outcome after_japanese = in_process(english);
  EXPECT_EQ(in_child(english), after_japanese);
  EXPECT_EQ(std::string::npos, after_japanese.diagnostics.find('\x83'));  // no CP932 katakana
}

TEST(in_process_run, restores_the_callers_working_directory_however_it_ends) {
  const fs::path before = fs::current_path();
  scoped_temp_dir work;
  std::ostringstream diagnostics;
  vedrin::set_diagnostic_stream(&diagnostics);
  EXPECT_EQ(1, nira::run_in({"nira", "missing.oil"}, work.path()));
  EXPECT_EQ(before, fs::current_path());
  EXPECT_TRUE(fs::exists(work.file("implementation.oil")));  // written where the run was
  EXPECT_EQ(1, nira::run_in({"nira", "-h"}, work.path()));
  EXPECT_EQ(before, fs::current_path());
  // A directory that cannot be entered ends the run like a standard exception.
  diagnostics.str("");
  EXPECT_EQ(1, nira::run_in({"nira", "a.oil"}, work.file("no_such_directory")));
  EXPECT_EQ(before, fs::current_path());
  EXPECT_NE(std::string::npos, diagnostics.str().find("no_such_directory"));
  vedrin::set_diagnostic_stream(nullptr);
}

// Two own nodes: refused in the model, after the CAN common objects have
// been counted.
const char two_own_nodes[] =
    "#include \"implementation.oil\"\n"
    "CPU c {\n"
    "  CANCOMMON common { MAINCYCLE = 10; };\n"
    "  CANNODE a { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x100; }; };\n"
    "  CANNODE b { NODEID = 1; OWNNODE = TRUE { OWNCANID = 0x101; }; };\n"
    "};\n";

TEST(in_process_run, a_run_that_stops_early_leaves_nothing_to_the_next_one) {
  // Each first run sets up what a run keeps while it goes (its modules,
  // its warning switches, its language, its counts) and stops on an error
  // before its end; the run after it, in the same process, must do what it
  // does in a fresh one.
  const struct {
    run_case stopped;
    run_case next;
  } cases[] = {
      {{"all_modules_then_driver", late_error, {"-indirectnm_canmw"}},
       {"driver_alone", example("can_mw.oil"), {"-indirectnm_candrv"}}},
      {{"warning_off", late_error, {"-Wno-unused-rcvcanid", "-indirectnm_canmw"}},
       {"warning_on", example("can_drv.oil"), {"-indirectnm_canmw"}}},
      {{"two_own_nodes", two_own_nodes, {"-indirectnm_canmw"}},
       {"one_own_node", example("can_mw.oil"), {"-indirectnm_canmw"}}},
      {{"japanese_in_the_preprocessor", "#include <none.oil>\n", {"-lj", "-indirectnm_canmw"}},
       {"english_whole_run", example("can_drv.oil"), {"-indirectnm_canmw"}}},
      {{"unclosed_values", std::string(late_error) + "CPU d { CANDRV e { X = A { B = C {", {}},
       {"driver", example("minimal.oil"), {"-indirectnm_candrv"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stopped.name) + " then " + c.next.name);
    const run_outcome fresh = in_child(c.next);
    ASSERT_EQ(1, in_process(c.stopped).status);
    EXPECT_EQ(fresh, in_process(c.next));
  }
}

}  // namespace
}  // namespace nira_test
