// Faults on the output side of a whole-middleware run: a device where a
// file goes, an output directory that refuses new files, and command-line
// text that tries to close the banner comment. A failed run leaves none of
// its module files behind; a completed one leaves files that compile.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nira/run_fixture.h"
#include "support/compile.h"
#include "support/process.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

// Every module file, in the order the run saves them (module key order,
// header before source).
const std::vector<std::string> saved_in_order{
    "can_com_api.h", "can_com_api.c", "can_com_def.h", "can_com_table.c",
    "can_nm_def.h",  "can_nm_table.c", "can_drv_def.h", "can_drv_table.c"};

// The regular files below `directory`; temporary files would show here too.
std::vector<std::string> regular_files(const std::string& directory) {
  std::vector<std::string> names;
  for (fs::recursive_directory_iterator it(directory), end; it != end; ++it) {
    if (fs::is_regular_file(fs::symlink_status(it->path()))) {
      names.push_back(fs::relative(it->path(), directory).generic_string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

class output_faults : public run_fixture {
 protected:
  void SetUp() override {
    run_fixture::SetUp();
    write_file(work_.file("config.oil"), read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"));
  }
  int run_middleware(std::vector<std::string> options) {
    options.insert(options.end(), {"-indirectnm_canmw", "-I", data_dir(), "config.oil"});
    return run(options);
  }
};

TEST_F(output_faults, a_completed_run_leaves_every_module_file_and_nothing_else) {
  ASSERT_EQ(0, run_middleware({"-n", "out"})) << diagnostics();
  std::vector<std::string> expected = saved_in_order;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, regular_files(work_.file("out")));
}

// A device cannot be replaced by a rename: a link to one where a module
// file goes is refused, wherever it comes in the set, and no file of the
// run takes its name.
std::string device_note(const std::string& path) {
  return "nira: note: `" + path +
         "' is a device: a generated file takes the place of a regular file or of a symbolic link to one only\n";
}

TEST_F(output_faults, a_device_in_place_of_a_module_file_keeps_every_file_out) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const std::string& failing : {saved_in_order.front(), saved_in_order[4], saved_in_order.back()}) {
    SCOPED_TRACE(failing);
    remove("out");
    fs::create_directory(work_.file("out"));
    fs::create_symlink("/dev/full", work_.file("out/" + failing));
    EXPECT_EQ(1, run_middleware({"-n", "out"}));
    EXPECT_EQ("nira: error: cannot create file `out/" + failing + "'\n" + device_note("out/" + failing),
              diagnostics());
    EXPECT_EQ(std::vector<std::string>{}, regular_files(work_.file("out")));
    EXPECT_TRUE(exists("implementation.oil"));
  }
}

// With -dbc the database is written after the COM tables and before the NM
// and driver files: a failure of its own or of a later one keeps it out
// with the others.
TEST_F(output_faults, the_can_database_goes_with_the_other_module_files) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const std::string failing : {"can_com.dbc", "can_nm_def.h"}) {
    SCOPED_TRACE(failing);
    remove("out");
    fs::create_directory(work_.file("out"));
    fs::create_symlink("/dev/full", work_.file("out/" + failing));
    EXPECT_EQ(1, run_middleware({"-n", "out", "-dbc"}));
    EXPECT_EQ("nira: error: cannot create file `out/" + failing + "'\n" + device_note("out/" + failing),
              diagnostics());
    EXPECT_EQ(std::vector<std::string>{}, regular_files(work_.file("out")));
  }
}

TEST_F(output_faults, an_output_directory_without_write_permission_keeps_nothing) {
#ifdef _WIN32
  GTEST_SKIP() << "not on Windows: a folder's read-only attribute does not keep new files out";
#else
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
#endif
  fs::create_directory(work_.file("out"));
  fs::permissions(work_.file("out"), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(1, run_middleware({"-n", "out"}));
  fs::permissions(work_.file("out"), fs::perms::owner_all);
  EXPECT_EQ("nira: error: cannot create file `out/" + saved_in_order.front() + "'\n", diagnostics());
  EXPECT_EQ(std::vector<std::string>{}, regular_files(work_.file("out")));
}

// The command line goes into every banner comment as typed. Each argument
// below would close the comment early if copied blindly: directly, through a
// backslash-newline splice, and through the "??/" trigraph that C99 reads as
// a backslash. Every generated source must still compile.
TEST_F(output_faults, arguments_cannot_close_the_banner_comment) {
  SKIP_COMPILING_ON_WINDOWS();  // and a Windows file name cannot hold '*'
  fs::create_directory(work_.file("*"));
  write_file(work_.file("*/t.tf"), "");
  ASSERT_EQ(0, run_middleware({"-template=*/t.tf", "-cfg=a*\\\n/b", "-id=c*?\?/\n/d", "-osinc=*/ int x;"}))
      << diagnostics();
  const compile_result compiled =
      compile_c(work_.path(), {"can_com_api.c", "can_com_table.c", "can_nm_table.c", "can_drv_table.c"});
  EXPECT_TRUE(compiled.ok) << compiled.output;
  for (const std::string& file : saved_in_order) {
    EXPECT_NE(std::string::npos, read_file(work_.file(file)).find("-template=*\\/t.tf")) << file;
  }
}

}  // namespace
}  // namespace nira_test
