#include "vedrin/osek/word_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vedrin {
namespace osek {
namespace {

// Enough words to make the table grow several times: every word keeps its
// number through the moves, and words it never held (among them prefixes
// and extensions of held ones) are not found. The same holds for a table
// made with room for all of them at once, and for one with room for fewer.
TEST(word_table_test, keeps_every_word_through_growth) {
  std::vector<std::string> words;
  for (int i = 0; i < 1000; ++i) words.push_back("w" + std::to_string(i * 7));
  for (const std::size_t reserved : {std::size_t{0}, words.size(), std::size_t{100}}) {
    SCOPED_TRACE(reserved);
    word_table table;
    if (reserved > 0) table.reserve(reserved);
    for (std::size_t i = 0; i < words.size(); ++i) {
      table.insert(words[i], static_cast<std::uint32_t>(i + 1));
    }
    EXPECT_EQ(words.size(), table.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(i + 1, table.find(words[i], 0)) << words[i];
    }
    for (const char* absent : {"w", "w1", "w00", "w70x", "x7", "W7"}) {
      EXPECT_EQ(0u, table.find(absent, 0)) << absent;
    }
  }
}

// A word inserted again keeps the number it has, which the caller may
// change in place (the lexer adds reserved-name lists to a keyword's entry).
TEST(word_table_test, insert_answers_the_held_number) {
  word_table table;
  EXPECT_EQ(5u, table.find("CPU", 5));
  table.insert("CPU", 17);
  EXPECT_EQ(17u, table.insert("CPU", 3));
  table.insert("CPU", 3) |= 0x100;
  EXPECT_EQ(0x111u, table.find("CPU", 0));
  EXPECT_EQ(1u, table.size());
}

}  // namespace
}  // namespace osek
}  // namespace vedrin
