// A lint warning's line with its switch, silencing, and -Werror.
#include "vedrin/lint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/oil_tokens.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace {

class lint_test : public ::testing::Test {
 protected:

  // Writes one warning with one note; answers whether it ended the run.
  bool warn() {
    try {
      lint_warning(english_, lint_, "some-name",
                   source_position("a.oil", 5), message_format("value `%1%' is cut") % "0x1FF", [this] {
                     note_at(english_, source_position("a.oil", 2),
                             message_format("declared here"));
                   });
    } catch (const reporter::terminator&) {
      return true;
    }
    return false;
  }

  std::ostringstream out_;
  const run_diagnostics english_{out_};
  lint_settings lint_;  // the switches of the test's run
};

TEST_F(lint_test, warning_names_its_switch_and_keeps_its_notes) {
  EXPECT_FALSE(warn());
  EXPECT_EQ("nira: a.oil:5: warning: value `0x1FF' is cut [-Wsome-name]\nnira: a.oil:2: note: declared here\n",
            out_.str());
}

TEST_F(lint_test, silenced_warning_writes_nothing_even_as_error) {
  lint_.silenced.push_back("some-name");
  lint_.as_errors = true;
  EXPECT_FALSE(warn());
  EXPECT_EQ("", out_.str());
}

TEST_F(lint_test, werror_makes_it_an_error_that_ends_the_run) {
  lint_.as_errors = true;
  EXPECT_TRUE(warn());
  EXPECT_EQ("nira: a.oil:5: error: value `0x1FF' is cut [-Werror=some-name]\nnira: a.oil:2: note: declared here\n",
            out_.str());
}

// A message text holding a percent sign (from the input) goes out as it is.
TEST_F(lint_test, formatted_text_is_not_formatted_again) {
  lint_warning(english_, lint_, "n", source_position("a.oil", 1),
               message_format("%1%") % "100%d");
  EXPECT_EQ("nira: a.oil:1: warning: 100%d [-Wn]\n", out_.str());
}

}  // namespace
}  // namespace vedrin
