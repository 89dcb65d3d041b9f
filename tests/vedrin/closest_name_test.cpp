// "did you mean": which known name a misspelt word is taken for, and when
// no suggestion is better than a wrong one.
#include "vedrin/closest_name.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vedrin {
namespace {

TEST(closest_name, suggests_the_nearest_close_name_in_candidate_order) {
  const std::vector<std::string> attributes = {"CANID", "DATAID", "MESSAGEFORMAT", "DIRECTION", "CANIDX2"};
  const struct {
    const char* word;
    const char* suggestion;  // null: none
  } cases[] = {
      {"CANIDX", "CANID"},             // one letter too many; CANIDX2 is as near and later
      {"canid", "CANID"},              // case alone is no difference
      {"MESAGEFORMAT", "MESSAGEFORMAT"},
      {"DIRECTOIN", "DIRECTION"},      // two neighbours swapped count once
      {"DATA_ID", "DATAID"},
      {"CANID", nullptr},              // the word itself is never suggested back
      {"BAUDRATE", nullptr},           // nothing alike
      {"X", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const std::string* found = closest_name(c.word, attributes);
    if (!c.suggestion) {
      EXPECT_EQ(nullptr, found) << c.word << " -> " << *found;
    } else {
      ASSERT_NE(nullptr, found) << c.word;
      EXPECT_EQ(c.suggestion, *found) << c.word;
    }
  }
}

TEST(closest_name, edit_distance_table) {
  const struct {
    const char* a;
    const char* b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0}, {"", "ABC", 3}, {"ABC", "", 3}, {"ABC", "abc", 0}, {"ABC", "ACB", 1},
      {"ABCD", "BADC", 2}, {"KITTEN", "SITTING", 3}, {"CA", "ABC", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(c.distance, edit_distance(c.a, c.b)) << c.a << " / " << c.b;
}

// Hostile input: a megabyte-long word is compared with nothing.
TEST(closest_name, very_long_words_get_no_suggestion) {
  EXPECT_EQ(nullptr, closest_name(std::string(1 << 20, 'A'), {"A", "AA"}));
}

}  // namespace
}  // namespace vedrin
