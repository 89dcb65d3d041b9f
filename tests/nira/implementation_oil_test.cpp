// implementation.oil: the fixed head and tail around the modules' include
// lines, for each module option.
#include "nira/implementation_oil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nira/command_line.h"
#include "nira/run_fixture.h"

namespace nira_test {
namespace {

vedrin::cmdline::option_array options_of(const std::vector<const char*>& words) {
  std::vector<const char*> argv{"nira"};
  argv.insert(argv.end(), words.begin(), words.end());
  return vedrin::cmdline::parse(nira::recognised_option_words(), static_cast<int>(argv.size()), argv.data());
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
            read_file(work_.file("implementation.oil")));
  EXPECT_FALSE(exists("out/implementation.oil"));
}

}  // namespace
}  // namespace nira_test
