// What the signal handler removes: the held temporary files, and the held
// saved files only while their name still leads to the file this run
// saved. A fresh run holds nothing of an earlier one.
#include "vedrin/interrupt_cleanup.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "nira/process_state.h"
#include "support/process.h"
#include "vedrin/own_text.h"

namespace {

namespace fs = std::filesystem;
using nira_test::read_file;
using nira_test::write_file;

// Calls the removal directly, with no signal raised, and checks which files are left in the
// fixture's temporary directory. A file is written first and then held, a saved one together with
// the identity taken from it, so that removal can compare that with what the name leads to later.
// The held files outlive a single test, so TearDown releases them all.
class interrupt_cleanup_test : public ::testing::Test {
 protected:
  void TearDown() override { vedrin::release_all_on_interrupt(); }
  // The identity is taken straight after the write, before a rename can put another file under the
  // name.
  vedrin::file_identity saved(const std::string& name, const std::string& text) {
    write_file(dir_.file(name), text);
    return vedrin::identity_of(dir_.file(name).c_str());
  }
  bool exists(const std::string& name) const { return fs::exists(dir_.file(name)); }
  nira_test::scoped_temp_dir dir_;
};

TEST_F(interrupt_cleanup_test, removes_held_files_but_what_another_run_put_in_their_place) {
  saved(".a.h.1.tmp", "half");
  vedrin::hold_on_interrupt(dir_.file(".a.h.1.tmp"), vedrin::held_file::temporary);
  vedrin::hold_on_interrupt(dir_.file("mine.h"), vedrin::held_file::saved, saved("mine.h", "mine"));
  vedrin::hold_on_interrupt(dir_.file("replaced.h"), vedrin::held_file::saved, saved("replaced.h", "mine"));
  write_file(dir_.file("other"), "another run's");
  // The name is still held, but it now leads to a file with another identity, so the removal must
  // pass over it.
  fs::rename(dir_.file("other"), dir_.file("replaced.h"));
  const int released =
      vedrin::hold_on_interrupt(dir_.file("released.h"), vedrin::held_file::saved, saved("released.h", "kept"));
  vedrin::release_on_interrupt(released);
  saved("unheld.h", "kept");

  vedrin::remove_held_files();
  EXPECT_FALSE(exists(".a.h.1.tmp"));
  EXPECT_FALSE(exists("mine.h"));
  EXPECT_EQ("another run's", read_file(dir_.file("replaced.h")));
  EXPECT_TRUE(exists("released.h"));
  EXPECT_TRUE(exists("unheld.h"));
}

TEST_F(interrupt_cleanup_test, a_path_longer_than_any_the_system_opens_is_not_held) {
  // -1 is the answer for a path that was not held; 5000 characters exceed Linux's PATH_MAX of
  // 4096.
  EXPECT_EQ(-1, vedrin::hold_on_interrupt(std::string(5000, 'a'), vedrin::held_file::temporary));
}

TEST_F(interrupt_cleanup_test, a_fresh_run_holds_and_reads_back_nothing_of_an_earlier_one) {
  vedrin::hold_on_interrupt(dir_.file("earlier.h"), vedrin::held_file::saved, saved("earlier.h", "x"));
  write_file(dir_.file("implementation.oil"), "on disk");
  vedrin::remember_own_text(dir_.file("implementation.oil"), "earlier run's");
  // The reset must drop both the held file and the remembered text. The file on disk remains, so a
  // null answer below shows that own_text_of does not fall back to reading it.
  nira::reset_process_state();
  vedrin::remove_held_files();
  EXPECT_TRUE(exists("earlier.h"));
  EXPECT_EQ(nullptr, vedrin::own_text_of(dir_.file("implementation.oil")));
}

}  // namespace
