// The CP932 conversion gives the same bytes on every host, or refuses the
// text on every host: the same table runs against iconv on Linux and
// against code page 932 of Win32 under wine.
#include "vedrin/cp932.h"
#include "vedrin/message.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace vedrin {
namespace {

TEST(cp932, converts_to_the_same_bytes_on_every_host) {
  const struct {
    const char* name;
    std::string utf8;
    std::string cp932;
  } cases[] = {
      {"ascii_and_line_end", "abc 0x7F;\n", "abc 0x7F;\n"},
      {"empty", "", ""},
      {"kanji_and_katakana", "内部エラー", "\x93\xe0\x95\x94\x83\x47\x83\x89\x81\x5b"},
      {"nec_special_character", "⊿", "\x87\x99"},
      {"halfwidth_katakana", "ｱｰ", "\xb1\xb0"},
      {"fullwidth_tilde", "～", "\x81\x60"},
      // Characters with two codes take the IBM extension on both hosts.
      {"small_roman_numeral", "ⅰ", "\xfa\x40"},
      {"ibm_extension_kanji", "纊", "\xfa\x5c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.cp932, utf8_to_cp932(c.utf8));
    EXPECT_EQ(c.utf8, cp932_to_utf8(c.cp932));
  }
  // NEC-selected IBM extensions decode like their IBM twins.
  EXPECT_EQ("纊", cp932_to_utf8("\xed\x40"));
}

TEST(cp932, refuses_the_same_texts_on_every_host) {
  const struct {
    const char* name;
    std::string utf8;
  } texts[] = {
      // iconv maps these to the code of a look-alike, which decodes to the
      // look-alike; Win32 has no code for them.
      {"wave_dash", "〜"}, {"minus_sign", "−"}, {"em_dash", "—"}, {"cent_sign", "¢"},
      {"double_vertical_line", "‖"}, {"not_sign", "¬"},
      // Win32 maps these to single bytes iconv does not know.
      {"c1_control", "\xc2\x80"}, {"private_use", "\xef\xa3\xb0"},
      {"outside_the_bmp", "😀"}, {"invalid_utf8", "a\xff"}, {"cut_utf8", "\xe5\x86"},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.name);
    EXPECT_THROW(utf8_to_cp932("ok " + t.utf8), std::runtime_error);
  }
  const struct {
    const char* name;
    std::string cp932;
  } bytes[] = {
      {"byte_0x80", "\x80"}, {"byte_0xa0", "a\xa0"}, {"byte_0xfd", "\xfd"}, {"byte_0xff", "\xff"},
      {"lead_byte_at_the_end", "ok\x81"},
  };
  for (const auto& b : bytes) {
    SCOPED_TRACE(b.name);
    EXPECT_THROW(cp932_to_utf8(b.cp932), std::runtime_error);
  }
}

// The literals converted while building are the bytes the host's converter
// gives the same texts (the build's escapes, octal bytes and trail bytes
// such as 0x5C read back as they were meant), and the ones the generated
// files and messages use are among them.
TEST(cp932, built_texts_are_what_the_host_converts) {
  const built_cp932_table table = built_cp932_texts();
  ASSERT_GT(table.size, 100u);
  for (std::size_t i = 0; i < table.size; ++i) {
    SCOPED_TRACE(table.rows[i].utf8);
    EXPECT_EQ(utf8_to_cp932(table.rows[i].utf8), table.rows[i].cp932);
    if (i > 0) EXPECT_LT(std::string(table.rows[i - 1].utf8), std::string(table.rows[i].utf8));
  }
  const char* comment = "/* 送受信データ共用体定義 */\n";
  ASSERT_NE(built_cp932(comment), nullptr);
  EXPECT_EQ(built_cp932("not a literal of ours"), nullptr);
  // A text the table does not hold, and an ASCII one, convert as before.
  EXPECT_STREQ(cp932("ソ"), "\x83\x5c");
  EXPECT_STREQ(cp932("abc"), "abc");
}

}  // namespace
}  // namespace vedrin
