// The module files of a whole run: where they go (-n), how they begin and
// end, and what is left when writing them fails part-way.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "nira/run_fixture.h"
#include "support/compile.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

const char* const configuration =
    "#include \"implementation.oil\"\n"
    "CPU ecu {\n"
    "  CANCOMMON common { MAINCYCLE = 10; };\n"
    "  CANNODE engine { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x100; };\n"
    "    DELTAINC = 2; DELTADEC = 1; };\n"
    "  CANNODE brake { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x200; };\n"
    "    DELTAINC = 4; DELTADEC = 1; };\n"
    "  CANNM nm { TERROR = 1000; TWAITBUSSLEEP = 1500; USEMONITOR = TOB { TOBTIME = 500; };\n"
    "    NMUSESLEEP = TRUE; MYNODEID = 0; NETSHRESHOLD = 20; CFGSHRESHOLD = 30;\n"
    "    NETDELTAINC = 4; NETDELTADEC = 1; };\n"
    "};\n";

bool begins_with(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}
bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> entries(const std::string& directory) {
  std::vector<std::string> names;
  for (fs::directory_iterator it(directory), end; it != end; ++it) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class module_files : public nira_test::run_fixture {
 protected:
  void SetUp() override {
    run_fixture::SetUp();
    nira_test::write_file(work_.file("config.oil"), configuration);
  }
  int run_nm(std::vector<std::string> options) {
    for (const char* a : {"-indirectnm_cannm", "-I"}) options.push_back(a);
    options.push_back(nira_test::data_dir());
    options.push_back("config.oil");
    return run(options);
  }
  std::string read(const std::string& name) const { return nira_test::read_generated(work_.file(name)); }
};

const std::vector<std::string> nm_files{"can_nm_def.h", "can_nm_table.c"};

TEST_F(module_files, short_banners_and_output_directory) {
  ASSERT_EQ(run_nm({"-withoutinfo", "-n", "out"}), 0) << diagnostics();
  EXPECT_EQ(entries(work_.file("out")), nm_files);  // no temporary file left over
  EXPECT_TRUE(exists("implementation.oil"));        // -n is not applied to it
  const std::string header = read("out/can_nm_def.h");
  const std::string source = read("out/can_nm_table.c");
  EXPECT_TRUE(begins_with(header,
                          "/*\n * can_nm_def.h\n * NIRA Version 2.11\n */\n"
                          "#ifndef CAN_NM_DEF_H\n#define CAN_NM_DEF_H\n\n"))
      << header;
  EXPECT_TRUE(ends_with(header, "\n#endif\t/* ! CAN_NM_DEF_H */\n\n")) << header;
  EXPECT_TRUE(begins_with(source, "/*\n *  can_nm_table.c\n *  NIRA Version 2.11\n */\n#include "))
      << source;
  EXPECT_TRUE(ends_with(source, "\n\n")) << source;

  // Without date and command line, a second run gives the same bytes.
  ASSERT_EQ(run_nm({"-withoutinfo", "-n", "out"}), 0) << diagnostics();
  EXPECT_EQ(read("out/can_nm_def.h"), header);
  EXPECT_EQ(read("out/can_nm_table.c"), source);
}

// An argument holding "*/" must not close the banner comment: the files
// still compile.
TEST_F(module_files, full_banner_keeps_the_comment_closed) {
  SKIP_COMPILING_ON_WINDOWS();  // and a Windows file name cannot hold '*'
  fs::create_directory(work_.file("*"));
  nira_test::write_file(work_.file("*/t.tf"), "");
  ASSERT_EQ(run_nm({"-template=*/t.tf"}), 0) << diagnostics();
  const std::string line = " *  nira -template=*\\/t.tf -indirectnm_cannm -I " +
                           nira_test::data_dir() + " config.oil\n */\n";
  for (const std::string& file : nm_files) {
    EXPECT_NE(read(file).find("\n *  NIRA Version 2.11\n" + line), std::string::npos) << read(file);
  }
  const nira_test::compile_result compiled = nira_test::compile_c(work_.path(), {"can_nm_table.c"});
  EXPECT_TRUE(compiled.ok) << compiled.output;
}

TEST_F(module_files, unusable_output_directory_stops_before_any_module_file) {
  nira_test::write_file(work_.file("plain"), "");
  const struct {
    std::string directory;
    std::string diagnostic;
  } cases[] = {
      {"plain",
       "nira: error: plain is not directory\n"
       "nira: note: `plain' is a file, not a folder\n"
       "nira: note: -n names the folder the generated files are written into\n"},
      {"a/b",
       "nira: error: cannot make directory `a/b'\n"
       "nira: note: `a' does not exist: -n makes only the last folder of its path\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_nm({"-n", c.directory}), 1) << c.directory;
    EXPECT_EQ(diagnostics(), c.diagnostic);
    EXPECT_TRUE(exists("implementation.oil"));
    EXPECT_FALSE(exists("a"));
  }
  EXPECT_EQ(read("plain"), "");
}

// The table file cannot be made, so the header written before it never
// takes its name either; implementation.oil and the directory in the way
// stay.
TEST_F(module_files, failed_save_removes_the_files_of_the_run) {
  fs::create_directories(work_.file("out/can_nm_table.c"));
  EXPECT_EQ(run_nm({"-n", "out"}), 1);
  EXPECT_EQ(diagnostics(), "nira: error: cannot create file `out/can_nm_table.c'\n"
                           "nira: note: `out/can_nm_table.c' is a directory: a generated file takes the place of "
                           "a regular file or of a symbolic link to one only\n");
  EXPECT_EQ(entries(work_.file("out")), std::vector<std::string>{"can_nm_table.c"});
  EXPECT_TRUE(fs::is_directory(work_.file("out/can_nm_table.c")));
  EXPECT_TRUE(exists("implementation.oil"));
}

// A run that fails once it has made the -n folder takes it away again,
// while a folder that was there before stays, even an empty one.
TEST_F(module_files, a_failed_run_removes_only_the_output_folder_it_made) {
  const std::string text = configuration;
  const std::size_t cannm = text.find("  CANNM nm {");
  nira_test::write_file(work_.file("config.oil"), text.substr(0, cannm) + "};\n");
  ASSERT_EQ(run_nm({"-n", "fresh"}), 1);
  EXPECT_EQ(diagnostics().substr(0, diagnostics().find('\n')), "nira: error: no CANNM object");
  EXPECT_FALSE(exists("fresh"));
  fs::create_directory(work_.file("fresh"));
  ASSERT_EQ(run_nm({"-n", "fresh"}), 1);
  EXPECT_TRUE(fs::is_empty(work_.file("fresh")));
}

}  // namespace
