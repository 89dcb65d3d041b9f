#include "vedrin/cp932_quote.h"

#include <string>

#include <gtest/gtest.h>

namespace vedrin {
namespace {

// What reaches the console: valid CP932 as it is, every other byte as
// \xHH, so a line always decodes.
TEST(cp932_quote, bytes_of_no_character_are_written_as_hex) {
  struct quote_case {
    std::string text;
    std::string expected;
  };
  const quote_case cases[] = {
      {"syntax error before `G'", "syntax error before `G'"},
      {"\x83\x5C\x83\x74\x83\x67", "\x83\x5C\x83\x74\x83\x67"},  // ソフト: 0x5C as a second byte
      {"\xB1\xB2", "\xB1\xB2"},                                  // half-width katakana
      {"`\xE3\x83\x9F'", "`\xE3\x83\\x9F'"},                      // UTF-8 ミ: a pair, then a lead alone
      // A byte order mark: 0xEF begins no pair with 0xBB, which with 0xBF
      // is half-width katakana.
      {"\xEF\xBB\xBF", "\\xEF\xBB\xBF"},
      {"x\x81", "x\\x81"},                                        // a lead byte at the end
      {"\x81\x20", "\\x81 "},                                     // a lead byte before no trail byte
      {"\x85\x40", "\\x85@"},                                     // a pair CP932 leaves unassigned
      {"\x80\xA0\xFD\xFF", "\\x80\\xA0\\xFD\\xFF"},               // single bytes of no character
  };
  for (const quote_case& c : cases) {
    std::string text = c.text;
    escape_non_cp932(text);
    EXPECT_EQ(c.expected, text) << c.text;
  }
}

TEST(cp932_quote, only_the_text_from_the_given_place_is_looked_at) {
  std::string text = "\xEF" "abc\xEF";
  escape_non_cp932(text, 1);
  EXPECT_EQ("\xEF" "abc\\xEF", text);
}

}  // namespace
}  // namespace vedrin
