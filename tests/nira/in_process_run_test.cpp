// Runs in one process must not see each other: every case is run once in a
// fresh child process and then twice in this process, in scratch directories
// of their own, and all three must print the same and leave the same files.
// A Japanese run must not leave its language to an English one after it.
#include "nira/run.h"

#include <filesystem>
#include <limits>
#include <new>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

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

// Runs `c` in `work`, over what an earlier run left there, its diagnostics
// on `diagnostics`; answers its exit status.
int run_into(const run_case& c, const scoped_temp_dir& work, std::ostream& diagnostics) {
  write_file(work.file(input_name), c.input);
  std::vector<std::string> args{"nira"};
  const std::vector<std::string> rest = arguments_of(c);
  args.insert(args.end(), rest.begin(), rest.end());
  return nira::run_in(args, work.path(), diagnostics);
}

run_outcome in_process(const run_case& c, const scoped_temp_dir& work) {
  std::ostringstream diagnostics;
  const int status = run_into(c, work, diagnostics);
  return {status, diagnostics.str(), files_below(work.path())};
}

run_outcome in_process(const run_case& c) {
  scoped_temp_dir work;
  return in_process(c, work);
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
  EXPECT_EQ(1, nira::run_in({"nira", "missing.oil"}, work.path(), diagnostics));
  EXPECT_EQ(before, fs::current_path());
  EXPECT_TRUE(fs::exists(work.file("implementation.oil")));  // written where the run was
  EXPECT_EQ(1, nira::run_in({"nira", "-h"}, work.path(), diagnostics));
  EXPECT_EQ(before, fs::current_path());
  // A directory that cannot be entered ends the run like a standard exception.
  diagnostics.str("");
  EXPECT_EQ(1, nira::run_in({"nira", "a.oil"}, work.file("no_such_directory"), diagnostics));
  EXPECT_EQ(before, fs::current_path());
  EXPECT_NE(std::string::npos, diagnostics.str().find("no_such_directory"));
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

// No own node at all: refused only when none has been counted.
const char no_own_node[] =
    "#include \"implementation.oil\"\n"
    "CPU c {\n"
    "  CANCOMMON common { MAINCYCLE = 10; };\n"
    "  CANNODE a { NODEID = 0; OWNNODE = FALSE { MAINUSECANID = 0x100; }; };\n"
    "};\n";

// A configuration that generates with one lint warning.
std::string warns_once() {
  return read_file(test_dir() + "/golden/com_data_id_shared_can_id/config.oil");
}

// The first run stops early in each way a run can stop: an error in the
// front end, in the model, in a module's check, a lint warning made an
// error, a request answered at once. It leaves what it had set up (its
// modules, its include folders, its warning switches, its language, its
// counts, its own implementation.oil); the second run, in the same
// directory and the same process, must print and leave exactly what it does
// in a fresh process.
TEST(in_process_run, a_run_that_stops_early_leaves_nothing_to_the_next_one) {
  // An include folder of the first run only: the second must not find it.
  scoped_temp_dir folder;
  write_file(folder.file("extra.oil"), "");
  const std::string includes_extra = "#include <extra.oil>\n";
  const struct {
    run_case stopped;
    int stopped_status;
    run_case next;
  } cases[] = {
      {{"all_modules_then_driver", late_error, {"-indirectnm_canmw"}},
       1,
       {"driver_alone", example("can_mw.oil"), {"-indirectnm_candrv"}}},
      {{"warning_off", late_error, {"-Wno-unused-rcvcanid", "-indirectnm_canmw"}},
       1,
       {"warning_on", example("can_drv.oil"), {"-indirectnm_canmw"}}},
      {{"werror_in_the_front_end", includes_extra, {"-Werror", "-indirectnm_cancom"}},
       1,
       {"warning_stays_a_warning", warns_once(), {"-indirectnm_cancom"}}},
      {{"lint_error", warns_once(), {"-Werror", "-indirectnm_cancom"}},
       1,
       {"lint_warning", warns_once(), {"-indirectnm_cancom"}}},
      {{"two_own_nodes", two_own_nodes, {"-indirectnm_canmw"}},
       1,
       {"one_own_node", example("can_mw.oil"), {"-indirectnm_canmw"}}},
      {{"one_own_node_then_an_error", late_error, {"-indirectnm_canmw"}},
       1,
       {"no_own_node", no_own_node, {"-indirectnm_cannm"}}},
      {{"japanese_in_the_preprocessor", "#include <none.oil>\n", {"-lj", "-indirectnm_canmw"}},
       1,
       {"english_whole_run", example("can_drv.oil"), {"-indirectnm_canmw"}}},
      {{"japanese_version", "", {"-lj", "--version"}},
       0,
       {"english_error", late_error, {"-indirectnm_candrv"}}},
      // The notes of a syntax error name what was expected with words put
      // into the run's language piece by piece.
      {{"japanese_syntax_error", "#include \"implementation.oil\"\nCPU", {"-lj"}},
       1,
       {"english_syntax_error",
        "#include \"implementation.oil\"\nCPU c { CANDRV",
        {"-indirectnm_candrv"}}},
      {{"include_folder",
        "#include <none.oil>\n",
        {"-sjis", "-I", folder.path(), "-indirectnm_candrv"}},
       1,
       {"no_include_folder", includes_extra, {"-indirectnm_candrv"}}},
      {{"unclosed_values", std::string(late_error) + "CPU d { CANDRV e { X = A { B = C {", {}},
       1,
       {"driver", example("minimal.oil"), {"-indirectnm_candrv"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stopped.name) + " then " + c.next.name);
    const run_outcome fresh = in_child(c.next);
    scoped_temp_dir work;
    ASSERT_EQ(c.stopped_status, in_process(c.stopped, work).status);
    EXPECT_EQ(fresh, in_process(c.next, work));
  }
}

// Every line of a run goes to the stream its caller gave it, and no line of
// a later run follows it there: not the lines the build holds until the
// input is read, not the usage text, not the line of the run's ending.
TEST(in_process_run, each_run_writes_only_to_the_stream_of_its_caller) {
  const run_case cases[] = {
      {"lint_warnings_then_files", warns_once(), {"-indirectnm_cancom"}},
      {"held_syntax_error", "#include \"implementation.oil\"\nCPU c { CANDRV", {"-indirectnm_candrv"}},
      {"late_error", late_error, {"-lj", "-indirectnm_candrv"}},
      {"usage", "", {"-h"}},
  };
  std::vector<std::string> fresh;
  for (const run_case& c : cases) fresh.push_back(in_child(c).diagnostics);
  for (std::size_t first = 0; first < fresh.size(); ++first) {
    for (std::size_t second = 0; second < fresh.size(); ++second) {
      SCOPED_TRACE(std::string(cases[first].name) + " then " + cases[second].name);
      scoped_temp_dir work;
      std::ostringstream first_stream;
      run_into(cases[first], work, first_stream);
      EXPECT_EQ(fresh[first], first_stream.str());
      std::ostringstream second_stream;
      run_into(cases[second], work, second_stream);
      EXPECT_EQ(fresh[first], first_stream.str());
      EXPECT_EQ(fresh[second], second_stream.str());
    }
  }
}

// The program's operator new notes a failed allocation so that a run which
// saw one ends as out of memory; one that failed before a run is not that
// run's. (A sanitizer's own operator new notes nothing and would stop the
// process at such a request.)
TEST(in_process_run, an_allocation_that_failed_before_the_run_is_not_the_runs) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's operator new";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer's operator new";
#endif
#endif
  try {
    ::operator delete(::operator new(std::numeric_limits<std::size_t>::max() / 2));
  } catch (const std::bad_alloc&) {
  }
  const run_case driver{"driver", example("minimal.oil"), {"-indirectnm_candrv"}};
  EXPECT_EQ(in_child(driver), in_process(driver));
}

}  // namespace
}  // namespace nira_test
