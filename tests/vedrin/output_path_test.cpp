// The -n rule: module files go into the output directory, which the run
// makes one level deep when missing, unless the name is absolute or a
// drive name.
#include "vedrin/output_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/oil_tokens.h"
#include "support/writer_fixture.h"
#include "vedrin/file_guard.h"
#include "vedrin/reporter.h"

namespace fs = std::filesystem;

namespace {

class output_path : public nira_test::writer_fixture {
 protected:
  std::string path_for(const std::string& name, const std::string* directory) {
    vedrin::cmdline::option_array options;
    if (directory) options.add("-n:", *directory);
    return vedrin::output_path(options, name);
  }
};

TEST_F(output_path, names_that_ignore_the_output_directory) {
  const std::string out = dir_.file("out");
  const std::string empty;
  const struct {
    std::string name;
    const std::string* directory;
  } cases[] = {
      {"a.h", nullptr}, {"a.h", &empty},  {"/abs/a.h", &out},
      {"\\a.h", &out},  {"C:a.h", &out},  {"", &out},
  };
  for (const auto& c : cases) EXPECT_EQ(path_for(c.name, c.directory), c.name) << c.name;
  EXPECT_FALSE(fs::exists(out));  // nothing asked for the directory
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(output_path, relative_names_go_inside_the_directory_without_making_it) {
  const std::string out = dir_.file("out");
  EXPECT_EQ(path_for("a.h", &out), out + "/a.h");
  EXPECT_EQ(path_for("sub/b.c", &out), out + "/sub/b.c");
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(diagnostics(), "");
}

// The run makes the directory before any module names a file in it; the
// guard it is handed takes a directory it made back when the run fails,
// and leaves one that was there before.
class output_directory : public nira_test::writer_fixture {
 protected:
  void make(const std::string& directory, vedrin::file_guard& set) {
    vedrin::cmdline::option_array options;
    options.add("-n:", directory);
    vedrin::make_output_directory(english(), options, set);
  }
};

TEST_F(output_directory, one_missing_level_is_made_and_a_failed_run_takes_it_back) {
  const struct {
    const char* what;
    bool there_before;
    bool committed;
    bool there_after;
  } cases[] = {
      {"made, committed", false, true, true},
      {"made, the run failed", false, false, false},
      {"there before, the run failed", true, false, true},
  };
  const std::string out = dir_.file("out");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(out);
    if (c.there_before) fs::create_directory(out);
    {
      vedrin::file_guard set;
      make(out, set);
      EXPECT_TRUE(fs::is_directory(out));
      make(out, set);  // made once, then found
      if (c.committed) set.commit(english());
    }
    EXPECT_EQ(c.there_after, fs::exists(out));
  }
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(output_directory, plain_file_in_place_of_the_directory) {
  const std::string out = dir_.file("out");
  nira_test::write_file(out, "");
  vedrin::file_guard set;
  EXPECT_THROW(make(out, set), vedrin::reporter::terminator);
  EXPECT_EQ(diagnostics(), "nira: error: " + out + " is not directory\n" + "nira: note: `" + out +
                               "' is a file, not a folder\n" +
                               "nira: note: -n names the folder the generated files are written into\n");
}

TEST_F(output_directory, missing_parent_is_not_created) {
  const std::string out = dir_.file("a/b");
  vedrin::file_guard set;
  EXPECT_THROW(make(out, set), vedrin::reporter::terminator);
  EXPECT_EQ(diagnostics(), "nira: error: cannot make directory `" + out + "'\n" + "nira: note: `" +
                               dir_.file("a") + "' does not exist: -n makes only the last folder of its path\n");
  EXPECT_FALSE(fs::exists(dir_.file("a")));
}

}  // namespace
