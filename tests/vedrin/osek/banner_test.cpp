// The command line in a banner comment: nothing a user types may end the
// comment early, also where C splices lines (a backslash or "??/" before a
// line end) so that a "*" and a "/" meet.
#include "vedrin/osek/banner.h"

#include <string>

#include <gtest/gtest.h>

namespace vedrin {
namespace osek {
namespace {

TEST(comment_safe, only_comment_ends_are_broken) {
  const struct {
    std::string typed;
    std::string written;
  } cases[] = {
      {"nira -n out x.oil", "nira -n out x.oil"},
      {"*/", "*\\/"},
      {"a**/b*/", "a**\\/b*\\/"},
      {"*/*/", "*\\/*\\/"},
      {"/* a * / b */", "/* a * / b *\\/"},
      {"*", "*"},
      {"/", "/"},
      {"a*\\\n/b", "a*\\ /b"},
      {"c*?\?/\r/d", "c*?\?/ /d"},
  };
  for (const auto& c : cases) EXPECT_EQ(comment_safe(c.typed), c.written) << c.typed;
}

}  // namespace
}  // namespace osek
}  // namespace vedrin
