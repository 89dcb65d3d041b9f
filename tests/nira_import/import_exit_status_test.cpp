// Every way a run of nira-import can end, and the line each one prints.
#include "nira_import/import_exit_status.h"

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace {

TEST(import_exit_status, each_ending_has_its_status_and_line) {
  std::ostringstream out;
  const vedrin::run_diagnostics english(out);
  const struct {
    const char* name;
    std::function<int()> sequence;
    int status;
    const char* text;
  } cases[] = {
      {"completed", [] { return 0; }, 0, ""},
      {"diagnostic", [&]() -> int { vedrin::reporter(english).error(vedrin::message_format("e")); }, 1,
       "nira-import: error: e\n"},
      {"out_of_memory", []() -> int { throw std::bad_alloc(); }, 1, "nira-import: fatal error: out of memory\n"},
      {"standard_exception", []() -> int { throw std::runtime_error("disk on fire"); }, 1,
       "nira-import: disk on fire\n"},
      // Bytes that are no CP932 character are quoted as in every other line;
      // a CP932 character stays.
      {"standard_exception_with_bytes", []() -> int { throw std::runtime_error("dir \xff\x82 \x83\x63"); }, 1,
       "nira-import: dir \\xFF\\x82 \x83\x63\n"},
      {"other", []() -> int { throw 1; }, 1, "nira-import: internal error\n"},
  };
  const char* const program = vedrin::program_name;
  vedrin::program_name = "nira-import";
  for (const auto& c : cases) {
    out.str("");
    EXPECT_EQ(c.status, nira_import::import_exit_status(out, c.sequence)) << c.name;
    EXPECT_EQ(c.text, out.str()) << c.name;
  }
  vedrin::program_name = program;
}

}  // namespace
