// Host names printed and written into generated files: CP932 where CP932
// has the character, escapes otherwise, and on Windows the names keep any
// UTF-16 text through their CP932 form.
#include "vedrin/host_text.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/host_names.h"
#include "vedrin/host_console.h"
#include "vedrin/host_path.h"

namespace vedrin {
namespace {

using nira_test::host_name_of_utf8;

TEST(host_text, characters_are_cp932_or_escapes) {
  struct text_case {
    const char* utf8;
    std::string printable;
  };
  const text_case cases[] = {
      {"nira -n out\\gen a.oil", "nira -n out\\gen a.oil"},
      {"\u30c4\u30fc\u30eb", "\x83\x63\x81\x5b\x83\x8b"},
      {"\u8868", "\x95\x5c"},  // a trail byte that is '\\'
      {"\uff71", "\xb1"},      // half-width katakana: one byte
      {"x\u00e4y", "x\\u00E4y"},
      {"\U0001f600", "\\U0001F600"},
      // A look-alike one converter maps and no CP932 code decodes back to,
      // and a character only Win32 gives a byte of its own.
      {"\u301c", "\\u301C"},
      {"\uf8f0", "\\uF8F0"},
  };
  for (const text_case& c : cases) {
    const std::string text = host_name_of_utf8(c.utf8);
    EXPECT_EQ(c.printable, printable_text(text)) << c.utf8;
  }
}

#ifndef _WIN32

// Bytes that are no UTF-8 are escaped one by one, never copied.
TEST(host_text, bytes_outside_utf8_are_escaped) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\xff", "a\\xFF"},
      {"\xc0\xaf", "\\xC0\\xAF"},               // overlong '/'
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},      // a surrogate
      {"\xe3\x83", "\\xE3\\x83"},               // cut off
      {"\x83\x63", "\\x83c"},                   // CP932 as it would come from a Shift-JIS shell
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, printable_text(c.first)) << c.second;
}

// A name's parts between slashes: one in UTF-8 (from the command line)
// shows its characters, one in CP932 (from an #include) or in no encoding
// keeps its bytes, also side by side in one path.
TEST(host_text, console_names_show_each_part_in_its_own_encoding) {
  const std::pair<std::string, std::string> cases[] = {
      {"out/can_drv_def.h", "out/can_drv_def.h"},
      {"\xe3\x83\x84\xc3\xa4/a.oil", "\x83\x63\\u00E4/a.oil"},
      {"\x83\x63/\x95\x5c.oil", "\x83\x63/\x95\x5c.oil"},
      {"\xe3\x83\x84/\x83\x63.oil", "\x83\x63/\x83\x63.oil"},
      {"a\xff/", "a\xff/"},
      {"/\xc3\xa4", "/\\u00E4"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, console_name(c.first)) << c.second;
}

#else

TEST(host_text, windows_names_keep_every_utf16_text) {
  const std::wstring names[] = {L"C:\\Program Files\\\u30c4\u30fc\u30eb\\a.oil", L"\u00e4\u20ac\U0001f600",
                                L"\u8868\\x", L"\uf8f0\u00a5", L"\xd800x"};
  for (const std::wstring& wide : names) {
    const std::string name = host_name(std::filesystem::path(wide));
    EXPECT_EQ(wide, host_path(name).native());
    EXPECT_EQ(wide != L"\xd800x", is_valid_host_name(name));
  }
  EXPECT_EQ("\x83\x63\\\xfd" "00E4", host_name(std::filesystem::path(L"\u30c4\\\u00e4")));
  EXPECT_FALSE(is_valid_host_name("\xfd" "DC00"));
  EXPECT_FALSE(is_valid_host_name("\xfd" "D83D" "a"));
  EXPECT_TRUE(is_valid_host_name("\xfd" "D83D" "\xfd" "DE00"));
}

// Redirected output keeps its CP932 bytes as they are, whatever they are,
// and writes the markers of names as escapes.
TEST(host_text, redirected_output_escapes_only_the_markers) {
  EXPECT_EQ("\x83\x63 \\u00E4 \\U0001F600 \xfd" "12",
            redirected_bytes("\x83\x63 \xfd" "00E4 \xfd" "D83D\xfd" "DE00 \xfd" "12"));
  EXPECT_EQ("\x80\xa0\xff", redirected_bytes("\x80\xa0\xff"));
}

#endif

}  // namespace
}  // namespace vedrin
