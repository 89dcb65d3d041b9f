// What the signal handler removes: the held temporary files, and nothing
// once they are released (put in place, or removed by the run), nor once
// the run's interrupt handling has ended.
#include "vedrin/interrupt_cleanup.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using nira_test::write_file;

class interrupt_cleanup_test : public ::testing::Test {
 protected:
  void TearDown() override { vedrin::release_all_on_interrupt(); }
  bool exists(const std::string& name) const { return fs::exists(dir_.file(name)); }
  nira_test::scoped_temp_dir dir_;
};

TEST_F(interrupt_cleanup_test, removes_the_held_temporary_files_only) {
  write_file(dir_.file(".a.h.1.tmp"), "half");
  vedrin::hold_on_interrupt(dir_.file(".a.h.1.tmp"));
  write_file(dir_.file(".b.h.1.tmp"), "put in place meanwhile");
  vedrin::release_on_interrupt(vedrin::hold_on_interrupt(dir_.file(".b.h.1.tmp")));
  write_file(dir_.file("unheld.h"), "kept");

  vedrin::remove_held_files();
  EXPECT_FALSE(exists(".a.h.1.tmp"));
  EXPECT_TRUE(exists(".b.h.1.tmp"));
  EXPECT_TRUE(exists("unheld.h"));
}

TEST_F(interrupt_cleanup_test, a_path_longer_than_any_the_system_opens_is_not_held) {
  EXPECT_EQ(-1, vedrin::hold_on_interrupt(std::string(5000, 'a')));
}

TEST_F(interrupt_cleanup_test, a_run_that_ends_holding_a_file_leaves_it_to_no_later_run) {
  write_file(dir_.file(".earlier.h.1.tmp"), "x");
  {
    const vedrin::interrupt_handling run;
    vedrin::hold_on_interrupt(dir_.file(".earlier.h.1.tmp"));
  }
  vedrin::remove_held_files();
  EXPECT_TRUE(exists(".earlier.h.1.tmp"));
}

}  // namespace
