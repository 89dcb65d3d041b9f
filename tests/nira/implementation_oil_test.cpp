// implementation.oil: the fixed head and tail around the modules' include
// lines, for each module option.
#include "nira/implementation_oil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nira/command_line.h"
#include "nira/run_fixture.h"
#include "support/oil_tokens.h"
#include "vedrin/preprocessor.h"
#include "vedrin/run_context.h"

namespace nira_test {
namespace {

vedrin::cmdline::option_array options_of(const std::vector<const char*>& words) {
  std::vector<const char*> argv{"nira"};
  argv.insert(argv.end(), words.begin(), words.end());
  return vedrin::cmdline::parse(nira_test::english_diagnostics(), nira::recognised_option_words(),
                                static_cast<int>(argv.size()), argv.data());
}

std::string with_includes(const std::string& lines) {
  return "OIL_VERSION = \"2.5\";\n\nIMPLEMENTATION Standard {\n\n" + lines + "\n};\n\n";
}

TEST(implementation_oil, includes_the_definition_files_of_the_selected_modules) {
  const struct {
    std::vector<const char*> options;
    std::string text;
  } cases[] = {
      {{}, with_includes("")},
      {{"-indirectnm_candrv"},
       with_includes("\t#include <impl_indirectnm_candrv.oil>\n"
                     "\t#include <impl_indirectnm_candrv_cancommon.oil>\n")},
      {{"-indirectnm_cancom"},
       with_includes("\t#include <impl_indirectnm_cancom.oil>\n"
                     "\t#include <impl_indirectnm_cannode.oil>\n"
                     "\t#include <impl_indirectnm_cancom_cancommon.oil>\n")},
      {{"-indirectnm_cannm"},
       with_includes("\t#include <impl_indirectnm_cannode.oil>\n"
                     "\t#include <impl_indirectnm_cannm_cancommon.oil>\n"
                     "\t#include <impl_indirectnm_cannm.oil>\n")},
      {{"-indirectnm_canmw"},
       with_includes("\t#include <impl_indirectnm_candrv.oil>\n"
                     "\t#include <impl_indirectnm_cancom.oil>\n"
                     "\t#include <impl_indirectnm_cannode.oil>\n"
                     "\t#include <impl_indirectnm_cancommon.oil>\n"
                     "\t#include <impl_indirectnm_cannm.oil>\n")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, nira::implementation_oil_text(options_of(c.options)));
  }
}

class implementation_oil_file : public run_fixture {};

TEST_F(implementation_oil_file, is_written_in_the_working_directory_not_the_output_directory) {
  write_file(work_.file("implementation.oil"), std::string(10000, 'x'));  // truncated, not kept
  run({"-n", "out", "-indirectnm_candrv", "-template=none.tf", "a.oil"});
  EXPECT_EQ(with_includes("\t#include <impl_indirectnm_candrv.oil>\n"
                          "\t#include <impl_indirectnm_candrv_cancommon.oil>\n"),
            read_generated(work_.file("implementation.oil")));
  EXPECT_FALSE(exists("out/implementation.oil"));
}

// The run reads back the implementation.oil it has written from memory,
// however an include names the file; here the file is replaced behind the
// run's back (as another run in the same directory does) before the input
// is read. Other files, another implementation.oil among them, are read
// from disk as always.
TEST_F(implementation_oil_file, an_include_reads_the_runs_own_text_however_it_names_the_file) {
  namespace fs = std::filesystem;
  const std::string own = with_includes("");
  const std::string others = "IMPLEMENTATION of_another_run {};\n";
  fs::create_directories(work_.file("sub"));
  write_file(work_.file("my_impl.oil"), "mine\n");
  write_file(work_.file("sub/implementation.oil"), "next to the input\n");
  struct include_case {
    std::string include;
    std::string input;  // the including file
    std::string text;   // what the include reads
  };
  std::vector<include_case> cases{
      {"\"implementation.oil\"", "a.oil", own},
      {"<implementation.oil>", "a.oil", own},
      {"\"./implementation.oil\"", "a.oil", own},
      {"\"sub/../implementation.oil\"", "a.oil", own},
      {"\"" + work_.file("implementation.oil") + "\"", "a.oil", own},
      {"\"../implementation.oil\"", "sub/a.oil", own},
      {"\"implementation.oil\"", "sub/a.oil", "next to the input\n"},
      {"\"my_impl.oil\"", "a.oil", "mine\n"},
  };
  // Not on Windows: making a symbolic link needs a privilege there (and
  // wine has none).
#ifndef _WIN32
  fs::create_directory_symlink(".", work_.file("here"));
  fs::create_symlink("implementation.oil", work_.file("link.oil"));
  cases.push_back({"\"here/implementation.oil\"", "a.oil", own});
  cases.push_back({"\"link.oil\"", "a.oil", own});
#endif
  for (const auto& c : cases) {
    SCOPED_TRACE(c.include + " from " + c.input);
    vedrin::run_context context(stream());
    context.options = options_of({});
    nira::write_implementation_oil(context);
    ASSERT_EQ(own, read_generated(work_.file("implementation.oil")));
    write_file(work_.file("other.tmp"), others);
    fs::rename(work_.file("other.tmp"), work_.file("implementation.oil"));
    write_file(work_.file(c.input), "#include " + c.include + "\n");

    vedrin::preprocessor preprocessor(context);
    preprocessor.open(c.input);
    std::string text;
    for (const vedrin::source_line& line : preprocessor.collect()) text += line.text;
    EXPECT_EQ(c.text, text);
  }
}

}  // namespace
}  // namespace nira_test
