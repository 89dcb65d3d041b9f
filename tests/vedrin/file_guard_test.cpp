// The guard removes the files of writers made while it lives, but only
// when it ends because an exception is propagating.
#include "vedrin/file_guard.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/cfg_base.h"
#include "vedrin/reporter.h"

namespace fs = std::filesystem;
using nira_test::write_file;

namespace {

class empty_writer : public vedrin::cfg_base {
 public:
  explicit empty_writer(const std::string& path) : cfg_base("probe", path) {}
  bool write(std::ostream&) override { return true; }
  void write_header(std::ostream&) override {}
  void write_body(std::ostream&) override {}
};

class file_guard_test : public ::testing::Test {
 protected:
  // Saves a.h, b.c and (when `fail`) registers c.c without saving it, then
  // throws from inside the guard.
  void generate(bool fail) {
    vedrin::file_guard guard;
    empty_writer(dir_.file("a.h")).save();
    empty_writer(dir_.file("b.c")).save();
    if (!fail) return;
    empty_writer missing(dir_.file("c.c"));  // never saved: skipped silently
    empty_writer in_the_way(dir_.file("d.c"));  // a directory: left alone
    throw vedrin::reporter::terminator();
  }
  nira_test::scoped_temp_dir dir_;
};

TEST_F(file_guard_test, removes_registered_files_when_an_exception_passes) {
  write_file(dir_.file("before.oil"), "kept");
  fs::create_directory(dir_.file("d.c"));
  empty_writer(dir_.file("outside.h")).save();  // no guard yet: not registered
  EXPECT_THROW(generate(true), vedrin::reporter::terminator);
  EXPECT_FALSE(fs::exists(dir_.file("a.h")));
  EXPECT_FALSE(fs::exists(dir_.file("b.c")));
  EXPECT_TRUE(fs::is_directory(dir_.file("d.c")));
  EXPECT_TRUE(fs::exists(dir_.file("before.oil")));
  EXPECT_TRUE(fs::exists(dir_.file("outside.h")));
}

TEST_F(file_guard_test, keeps_files_on_normal_end_and_forgets_them) {
  generate(false);
  EXPECT_TRUE(fs::exists(dir_.file("a.h")));
  EXPECT_TRUE(fs::exists(dir_.file("b.c")));
  // A later failing guard removes only its own files.
  try {
    vedrin::file_guard guard;
    empty_writer(dir_.file("d.h")).save();
    throw std::runtime_error("late");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(fs::exists(dir_.file("d.h")));
  EXPECT_TRUE(fs::exists(dir_.file("a.h")));
  EXPECT_TRUE(fs::exists(dir_.file("b.c")));
}

// In a folder shared with another run, the other run may rename its own
// file over one this run saved; a failing guard leaves that file alone.
TEST_F(file_guard_test, leaves_a_file_that_another_run_has_put_in_its_place) {
  EXPECT_THROW(
      {
        vedrin::file_guard guard;
        empty_writer(dir_.file("a.h")).save();
        empty_writer(dir_.file("b.c")).save();
        write_file(dir_.file("other"), "another run's a.h");
        fs::rename(dir_.file("other"), dir_.file("a.h"));
        throw vedrin::reporter::terminator();
      },
      vedrin::reporter::terminator);
  EXPECT_EQ("another run's a.h", nira_test::read_file(dir_.file("a.h")));
  EXPECT_FALSE(fs::exists(dir_.file("b.c")));
}

// A guard that begins while another exception is already propagating
// (a destructor running during unwinding) still keeps its files on a
// normal end.
TEST_F(file_guard_test, counts_only_exceptions_raised_inside_it) {
  struct saves_during_unwinding {
    std::string path;
    ~saves_during_unwinding() {
      vedrin::file_guard guard;
      empty_writer(path).save();
    }
  };
  try {
    saves_during_unwinding s{dir_.file("x.h")};
    throw std::runtime_error("outer");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(fs::exists(dir_.file("x.h")));
}

}  // namespace
