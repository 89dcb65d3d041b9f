// The helpers the notes share: lists that stay one line whatever the input
// holds, and the module options read from the registered modules.
#include "vedrin/front_end_notes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/oil_tokens.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace {

TEST(front_end_notes, name_lists_stay_one_short_line) {
  EXPECT_EQ("", name_list({}));
  EXPECT_EQ("CANID, DATA", name_list({"CANID", "DATA"}));
  // A hostile name is cut, and a long list ends before it outgrows a line.
  const std::string long_name(100000, 'A');
  const std::string listed = name_list({long_name, "B"});
  EXPECT_EQ(std::string(32, 'A') + "..., B", listed);
  std::vector<std::string> many(1000, "NETWORKMESSAGE_0000");
  const std::string list = name_list(many);
  EXPECT_LT(list.size(), 200u);
  EXPECT_EQ(", ...", list.substr(list.size() - 5));
  EXPECT_EQ(std::string::npos, name_list({"A\nB", "C"}).find('\n'));
}

TEST(front_end_notes, closest_name_note_only_when_one_is_close) {
  std::ostringstream out;
  const vedrin::run_diagnostics english(out);
  EXPECT_TRUE(note_closest(english, source_position("a.oil", 3), "BAUDRAT",
                           {"CHANNEL", "BAUDRATE"}));
  EXPECT_FALSE(note_closest(english, source_position("a.oil", 3), "SPEED",
                            {"CHANNEL", "BAUDRATE"}));
  EXPECT_EQ("nira: a.oil:3: note: did you mean `BAUDRATE'?\n", out.str());
}

}  // namespace
}  // namespace vedrin
