// The -n rule: module files go into the output directory, created one
// level deep when missing, unless the name is absolute or a drive name.
#include "vedrin/output_path.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "vedrin/reporter.h"
#include "support/writer_fixture.h"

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

TEST_F(output_path, creates_one_missing_level_and_reuses_it) {
  const std::string out = dir_.file("out");
  EXPECT_EQ(path_for("a.h", &out), out + "/a.h");
  EXPECT_TRUE(fs::is_directory(out));
  EXPECT_EQ(path_for("sub/b.c", &out), out + "/sub/b.c");
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(output_path, plain_file_in_place_of_the_directory) {
  const std::string out = dir_.file("out");
  nira_test::write_file(out, "");
  EXPECT_THROW(path_for("a.h", &out), vedrin::reporter::terminator);
  EXPECT_EQ(diagnostics(), "nira: error: " + out + " is not directory\n" + "nira: note: `" + out +
                               "' is a file, not a folder\n" +
                               "nira: note: -n names the folder the generated files are written into\n");
}

TEST_F(output_path, missing_parent_is_not_created) {
  const std::string out = dir_.file("a/b");
  EXPECT_THROW(path_for("a.h", &out), vedrin::reporter::terminator);
  EXPECT_EQ(diagnostics(), "nira: error: cannot make directory `" + out + "'\n" + "nira: note: `" +
                               dir_.file("a") + "' does not exist: -n makes only the last folder of its path\n");
  EXPECT_FALSE(fs::exists(dir_.file("a")));
}

}  // namespace
