// The diagnostic line format, the error budget and the stop by terminator.
#include "vedrin/reporter.h"

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "vedrin/message.h"

namespace vedrin {
namespace {

class reporter_test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_error_budget();
    reset_language();
    set_diagnostic_stream(&out_);
  }
  void TearDown() override {
    set_diagnostic_stream(nullptr);
    reset_language();
    reset_error_budget();
  }

  std::ostringstream out_;
};

struct line_case {
  const char* name;
  std::function<void()> report;
  bool stops;
  const char* line;
};

TEST_F(reporter_test, writes_one_line_per_diagnostic_and_stops_on_errors) {
  const source_position at("cfg/a.oil", 12);
  const source_position nowhere("cfg/a.oil", 0);
  const source_position before_start("cfg/a.oil", -3);
  const boost::format text("bad `x'");
  const line_case cases[] = {
      {"warning", [&] { reporter().warning(text); }, false, "nira: warning: bad `x'\n"},
      {"warning_at_line", [&] { reporter().warning("a.oil", 3, text); }, false,
       "nira: a.oil:3: warning: bad `x'\n"},
      {"error", [&] { reporter().error(text); }, true, "nira: error: bad `x'\n"},
      {"error_at_line", [&] { reporter().error("a.oil", 3, text); }, true, "nira: a.oil:3: error: bad `x'\n"},
      {"fatal", [&] { reporter().fatal(text); }, true, "nira: fatal error: bad `x'\n"},
      {"fatal_at_line", [&] { reporter().fatal("a.oil", 7, text); }, true,
       "nira: a.oil:7: fatal error: bad `x'\n"},
      {"fatal_plain", [&] { reporter().fatal_plain(text); }, true, "nira: bad `x'\n"},
      {"error_at_position", [&] { error_at(at, text); }, true, "nira: cfg/a.oil:12: error: bad `x'\n"},
      {"error_at_line_0", [&] { error_at(nowhere, text); }, true, "nira: error: bad `x'\n"},
      {"error_at_negative_line", [&] { error_at(before_start, text); }, true, "nira: error: bad `x'\n"},
      {"warning_at_position", [&] { warning_at(at, text); }, false, "nira: cfg/a.oil:12: warning: bad `x'\n"},
      {"warning_at_line_0", [&] { warning_at(nowhere, text); }, false, "nira: warning: bad `x'\n"},
      {"fatal_at_line_0", [&] { fatal_at(nowhere, text); }, true, "nira: fatal error: bad `x'\n"},
  };
  for (const line_case& c : cases) {
    SCOPED_TRACE(c.name);
    out_.str("");
    reset_error_budget();
    bool stopped = false;
    try {
      c.report();
    } catch (const reporter::terminator&) {
      stopped = true;
    }
    EXPECT_EQ(c.stops, stopped);
    EXPECT_EQ(c.line, out_.str());
  }
}

TEST_F(reporter_test, warnings_leave_the_error_budget_alone) {
  for (int i = 0; i < 3; ++i) reporter().warning(boost::format("w"));
  EXPECT_EQ(1, error_budget());
  EXPECT_THROW(reporter().error(boost::format("e")), reporter::terminator);
  EXPECT_EQ(0, error_budget());
  reset_error_budget();
  EXPECT_EQ(1, error_budget());
}

TEST_F(reporter_test, explicit_stream_is_used_instead_of_the_diagnostic_stream) {
  std::ostringstream own;
  reporter(own).warning(boost::format("w %1%") % 5);
  EXPECT_EQ("nira: warning: w 5\n", own.str());
  EXPECT_EQ("", out_.str());
}

TEST_F(reporter_test, japanese_translates_level_words_but_not_program_word_or_position) {
  select_japanese();
  const source_position at("a.oil", 4);
  const std::string message = cp932("`x'が再定義されました");
  EXPECT_THROW(error_at(at, vedrin::message("redefinition of `%1%'") % "x"), reporter::terminator);
  EXPECT_EQ(std::string("nira: a.oil:4: ") + cp932("エラー: ") + message + "\n", out_.str());

  out_.str("");
  warning_at(at, boost::format("w"));
  EXPECT_EQ(std::string("nira: a.oil:4: ") + cp932("警告: ") + "w\n", out_.str());

  out_.str("");
  EXPECT_THROW(reporter().fatal(boost::format("f")), reporter::terminator);
  EXPECT_EQ(std::string("nira: ") + cp932("致命的エラー: ") + "f\n", out_.str());
}

}  // namespace
}  // namespace vedrin
