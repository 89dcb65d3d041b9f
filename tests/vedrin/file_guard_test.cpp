// The guard of one set of files: nothing takes a final name before the
// commit; a guard that ends without one removes its own temporary files
// and no other name, whatever stands in the folder meanwhile.
#include "vedrin/file_guard.h"

#include "support/oil_tokens.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/cfg_base.h"
#include "vedrin/host_path.h"
#include "vedrin/reporter.h"

namespace fs = std::filesystem;
using nira_test::read_file;
using nira_test::write_file;

namespace {

// A generated text and its one more end of line, saved as the run saves it:
// into the set of the guard it is handed, or at once.
class text_writer {
 public:
  text_writer(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
  void save(vedrin::file_guard& set) const {
    vedrin::save_generated_file(nira_test::english_diagnostics(), set, path_, text_ + '\n');
  }
  void save() const {
    vedrin::save_generated_file(nira_test::english_diagnostics(), path_, text_ + '\n');
  }

 private:
  std::string path_;
  std::string text_;
};

std::vector<std::string> entries(const std::string& directory) {
  std::vector<std::string> names;
  for (fs::directory_iterator it(directory), end; it != end; ++it) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class file_guard_test : public ::testing::Test {
 protected:
  nira_test::scoped_temp_dir dir_;
};

TEST_F(file_guard_test, nothing_takes_its_name_before_the_commit) {
  write_file(dir_.file("a.h"), "old a");
  vedrin::file_guard guard;
  text_writer(dir_.file("a.h"), "new a").save(guard);
  text_writer(dir_.file("b.c"), "new b").save(guard);
  EXPECT_EQ("old a", read_file(dir_.file("a.h")));
  EXPECT_FALSE(fs::exists(dir_.file("b.c")));
  EXPECT_EQ(3u, entries(dir_.path()).size());  // a.h and two temporary files
  guard.commit(nira_test::english_diagnostics());
  EXPECT_EQ("new a\n", nira_test::read_generated(dir_.file("a.h")));
  EXPECT_EQ("new b\n", nira_test::read_generated(dir_.file("b.c")));
  EXPECT_EQ((std::vector<std::string>{"a.h", "b.c"}), entries(dir_.path()));
}

// However the guard ends without its commit, the folder is as it was: the
// old files, a file another run has put in place meanwhile, and a name that
// only this run would have written all stay as they are.
TEST_F(file_guard_test, without_a_commit_the_folder_is_exactly_as_it_was) {
  const struct {
    const char* name;
    std::function<void()> end;
  } endings[] = {
      {"a diagnostic", [] { throw vedrin::reporter::terminator(); }},
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"a normal end without a commit", [] {}},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    fs::remove_all(dir_.file("out"));
    fs::create_directory(dir_.file("out"));
    write_file(dir_.file("out/a.h"), "old a");
    try {
      vedrin::file_guard guard;
      text_writer(dir_.file("out/a.h"), "new a").save(guard);
      text_writer(dir_.file("out/b.c"), "new b").save(guard);
      write_file(dir_.file("out/c.c"), "another run's c");  // appeared after this run began
      ending.end();
    } catch (...) {
    }
    EXPECT_EQ((std::vector<std::string>{"a.h", "c.c"}), entries(dir_.file("out")));
    EXPECT_EQ("old a", read_file(dir_.file("out/a.h")));
    EXPECT_EQ("another run's c", read_file(dir_.file("out/c.c")));
  }
}

#ifndef _WIN32
// The inode a name leads to: a file renamed in has a new one.
ino_t inode_of(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A folder that already holds the very set (another run of the same
// configuration put it there) keeps its files, which take this run's time;
// a set that differs in one file is put in place whole.
TEST_F(file_guard_test, a_set_already_in_place_keeps_its_files_and_takes_the_time) {
  const auto save_set = [&](const std::string& b_text) {
    vedrin::file_guard guard;
    text_writer(dir_.file("a.h"), "a").save(guard);
    text_writer(dir_.file("b.c"), b_text).save(guard);
    guard.commit(nira_test::english_diagnostics());
  };
  save_set("b");
  const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"a.h", "b.c"}) fs::last_write_time(dir_.file(name), an_hour_ago);
  const ino_t a_before = inode_of(dir_.file("a.h"));

  save_set("b");
  EXPECT_EQ(a_before, inode_of(dir_.file("a.h")));  // not replaced
  EXPECT_GT(fs::last_write_time(dir_.file("a.h")), an_hour_ago);
  EXPECT_GT(fs::last_write_time(dir_.file("b.c")), an_hour_ago);
  EXPECT_EQ((std::vector<std::string>{"a.h", "b.c"}), entries(dir_.path()));

  save_set("another b");
  EXPECT_NE(a_before, inode_of(dir_.file("a.h")));  // the whole set renamed in
  EXPECT_EQ("another b\n", read_file(dir_.file("b.c")));
  EXPECT_EQ((std::vector<std::string>{"a.h", "b.c"}), entries(dir_.path()));
}

// A file saved on its own (implementation.oil) that holds the text already
// is kept and takes the time, like a set in place; a file that differs in
// a byte, or only by a byte added at its end, is replaced.
TEST_F(file_guard_test, a_saved_file_holding_the_text_already_keeps_its_bytes_and_takes_the_time) {
  const struct {
    const char* old_text;
    bool kept;
  } cases[] = {
      {"the text", true},
      {"the test", false},
      {"the text\n", false},
      {"", false},
  };
  const std::string file = dir_.file("implementation.oil");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old_text);
    write_file(file, c.old_text);
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(file, an_hour_ago);
    const ino_t before = inode_of(file);
    ASSERT_TRUE(vedrin::save_file(file, "the text"));
    EXPECT_EQ("the text", read_file(file));
    EXPECT_EQ(c.kept, before == inode_of(file));
    EXPECT_GT(fs::last_write_time(file), an_hour_ago);
    EXPECT_EQ((std::vector<std::string>{"implementation.oil"}), entries(dir_.path()));
  }
}
#endif

// Without a guard (a writer used on its own), a save puts its file in
// place at once; with two guards alive, each file waits for the commit of
// the guard it was saved into, whichever guard began last.
TEST_F(file_guard_test, a_save_waits_for_the_guard_it_is_handed_alone) {
  text_writer(dir_.file("alone.h"), "x").save();
  EXPECT_TRUE(fs::exists(dir_.file("alone.h")));
  {
    vedrin::file_guard outer;
    {
      vedrin::file_guard inner;
      text_writer(dir_.file("inner.h"), "x").save(inner);
      text_writer(dir_.file("outer.h"), "x").save(outer);
      inner.commit(nira_test::english_diagnostics());
    }
    EXPECT_TRUE(fs::exists(dir_.file("inner.h")));
    EXPECT_FALSE(fs::exists(dir_.file("outer.h")));
  }
  EXPECT_FALSE(fs::exists(dir_.file("outer.h")));
  EXPECT_EQ((std::vector<std::string>{"alone.h", "inner.h"}), entries(dir_.path()));
}

// A Windows name is CP932, where the character 0x955C ends in the byte of
// '\\': the temporary file is still `.<name>.<process>.<n>.tmp` beside its
// target, and takes the target's name at the commit.
TEST_F(file_guard_test, a_cp932_name_whose_trail_byte_is_a_backslash_keeps_its_temporary_name) {
  const std::string name = "\x95\x5c.h";
  const auto names = [this] {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(vedrin::host_path(dir_.path()))) {
      found.push_back(vedrin::host_name(entry.path().filename()));
    }
    return found;
  };
  vedrin::file_guard guard;
  text_writer(dir_.file(name), "x").save(guard);
  const std::vector<std::string> staged = names();
  ASSERT_EQ(1u, staged.size());
  EXPECT_EQ(0u, staged.front().find("." + name + ".")) << staged.front();
  guard.commit(nira_test::english_diagnostics());
  EXPECT_EQ(std::vector<std::string>{name}, names());
}

}  // namespace
