// Every way a run can end, and what each one prints.
#include "nira/exit_status.h"

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace nira {
namespace {

class exit_status_test : public ::testing::Test {
 protected:
  std::ostringstream out_;
  const vedrin::run_diagnostics english_{out_};
};

TEST_F(exit_status_test, each_ending_has_its_status_and_text) {
  const struct {
    const char* name;
    std::function<int()> sequence;
    int status;
    const char* text;
    ending how;
  } cases[] = {
      {"completed", [] { return 0; }, 0, "", ending::returned},
      {"help", [] { return 1; }, 1, "", ending::returned},
      {"diagnostic",
       [this]() -> int { vedrin::reporter(english_).error(vedrin::message_format("e")); }, 1,
       "nira: error: e\n", ending::diagnostic},
      {"out_of_memory", []() -> int { throw std::bad_alloc(); }, 1,
       "nira: fatal error: out of memory\n", ending::out_of_memory},
      {"array_too_long", []() -> int { throw std::bad_array_new_length(); }, 1,
       "nira: fatal error: out of memory\n", ending::out_of_memory},
      {"standard_exception", []() -> int { throw std::runtime_error("disk on fire"); }, 1,
       "disk on fire\n", ending::standard_exception},
      // Bytes that are no CP932 character are quoted as in every other line.
      {"standard_exception_with_bytes",
       []() -> int { throw std::runtime_error("dir \xff\x82 \x83\x63"); }, 1,
       "dir \\xFF\\x82 \x83\x63\n", ending::standard_exception},
      {"format_mismatch",
       []() -> int { return (vedrin::message_format("%1% %2%") % 1).str().size(); }, 1,
       "message format: the text refers to more arguments than given\n",
       ending::standard_exception},
      {"internal_error", []() -> int { vedrin::fail_internal("shape"); }, 1,
       "nira: internal error\n", ending::other_exception},
      {"anything_else", []() -> int { throw 42; }, 1, "nira: internal error\n",
       ending::other_exception},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    out_.str("");
    EXPECT_EQ(c.status, exit_status_of(english_, c.sequence));
    EXPECT_EQ(c.text, out_.str());
    EXPECT_EQ(c.how, last_ending());
  }
}

TEST_F(exit_status_test, internal_error_and_out_of_memory_are_translated_standard_exception_is_not) {
  vedrin::run_diagnostics japanese(out_);
  japanese.select_japanese();  // as the command line does for -lj
  EXPECT_EQ(1, exit_status_of(japanese, []() -> int { throw 1; }));
  EXPECT_EQ(std::string("nira: ") + vedrin::cp932("内部エラーが発生しました") + "\n", out_.str());
  out_.str("");
  EXPECT_EQ(1, exit_status_of(japanese, []() -> int { throw std::bad_alloc(); }));
  EXPECT_EQ(std::string("nira: ") + vedrin::cp932("致命的エラー: メモリが不足しています") + "\n", out_.str());
  out_.str("");
  EXPECT_EQ(1, exit_status_of(japanese, []() -> int { throw std::logic_error("no input file"); }));
  EXPECT_EQ("no input file\n", out_.str());
}

}  // namespace
}  // namespace nira
