/*
 * Checks the decoding of alternative spellings in source text: digraphs, trigraphs and universal
 * character names. The decoders take a pair of character pointers; the first two kinds return the
 * character meant or -1, and the third returns a value together with the position where the name
 * ends.
 */
#include "vedrin/char_functions.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace vedrin {
namespace syntax {
namespace {

int digraph_of(const std::string& s) { return digraph(s.data(), s.data() + s.size()); }
int trigraph_of(const std::string& s) { return trigraph(s.data(), s.data() + s.size()); }

TEST(char_functions, digraphs) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"<%", '{'}, {"%>x", '}'}, {"<:", '['}, {":>", ']'}, {"%:", '#'},
               {"%", -1},   {"<<", -1},   {"::", -1},  {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, digraph_of(c.text)) << c.text;
}

TEST(char_functions, trigraphs) {
  // The two strings run in parallel: the third character at index 1, an opening parenthesis,
  // stands for the opening bracket at index 1 of meanings.
  const std::string thirds = "=(/)'<!>-";
  const std::string meanings = "#[\\]^{|}~";
  for (std::size_t i = 0; i < thirds.size(); ++i) {
    EXPECT_EQ(meanings[i], trigraph_of(std::string("??") + thirds[i])) << thirds[i];
  }
  for (const char* text : {"??", "??a", "?=", "?!?", ""}) EXPECT_EQ(-1, trigraph_of(text)) << text;
}

// Below 0xA0 only 0x24, 0x40 and 0x60 are accepted here, and the surrogates 0xD800 and 0xDFFF are
// refused. A trigraph may replace the backslash, which makes that name 3 + 5 = 8 characters long.
TEST(char_functions, universal_character_names) {
  const struct {
    const char* text;
    long value;      // -1 for a rejected name
    std::size_t length;  // characters consumed when accepted
  } cases[] = {
      {"\\u00C0x", 0xC0, 6},       {"\\u00a0", 0xA0, 6},      {"?\?/u00e9", 0xE9, 8},
      {"\\U0001F600", 0x1F600, 10}, {"\\u0024", 0x24, 6},      {"\\u0040", 0x40, 6},
      {"\\u0060", 0x60, 6},        {"\\u009F", -1, 0},        {"\\u0041", -1, 0},
      {"\\uD800", -1, 0},          {"\\uDFFF", -1, 0},        {"\\uE000", 0xE000, 6},
      {"\\u00C", -1, 0},           {"\\U0000C0", -1, 0},      {"\\x00C0", -1, 0},
      {"\\u00G0", -1, 0},          {"u00C0", -1, 0},          {"??u00C0", -1, 0},
  };
  for (const auto& c : cases) {
    const char* first = c.text;
    const char* last = first + std::strlen(first);
    const ucn result = decode_ucn(first, last);
    EXPECT_EQ(c.value, result.value) << c.text;
    // The end position is compared only for accepted names; the table gives rejected ones a
    // placeholder length of 0.
    if (c.value >= 0) {
      EXPECT_EQ(c.length, static_cast<std::size_t>(result.end - first)) << c.text;
    }
  }
}

}  // namespace
}  // namespace syntax
}  // namespace vedrin
