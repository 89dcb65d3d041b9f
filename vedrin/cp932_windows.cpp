// The CP932 converter of Windows hosts: code page 932 of the Win32 API,
// through UTF-16. Best-fit mappings are turned off, so a character without
// a code of its own is refused instead of becoming a look-alike or '?'.
#include <windows.h>

#include <string>

#include "vedrin/cp932.h"

namespace vedrin {
namespace host {

namespace {

const UINT cp932_page = 932;

// The single bytes that only Win32 maps (0x80, 0xA0, 0xFD-0xFF); iconv has
// no character for them, so neither has this side.
bool has_windows_only_byte(const std::string& cp932) {
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const unsigned byte = static_cast<unsigned char>(cp932[i]);
    if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
      ++i;  // a lead byte: the next byte is its trail byte
    } else if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) {
      return true;
    }
  }
  return false;
}

bool to_wide(UINT page, const std::string& text, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length <= 0) return false;
  wide.resize(length);
  return MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], length) == length;
}

bool from_wide(UINT page, const std::wstring& wide, std::string& text) {
  text.clear();
  if (wide.empty()) return true;
  const int size = static_cast<int>(wide.size());
  // UTF-8 reports invalid input through its flag; other code pages report
  // a character they lack through the default-character flag.
  const DWORD flags = page == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  BOOL* used = page == CP_UTF8 ? nullptr : &used_default;
  const int length = WideCharToMultiByte(page, flags, wide.data(), size, nullptr, 0, nullptr, used);
  if (length <= 0 || used_default) return false;
  text.resize(length);
  return WideCharToMultiByte(page, flags, wide.data(), size, &text[0], length, nullptr, used) == length &&
         !used_default;
}

}  // namespace

bool utf8_to_cp932(const std::string& utf8, std::string& cp932) {
  std::wstring wide;
  return to_wide(CP_UTF8, utf8, wide) && from_wide(cp932_page, wide, cp932) && !has_windows_only_byte(cp932);
}

bool cp932_to_utf8(const std::string& cp932, std::string& utf8) {
  std::wstring wide;
  return !has_windows_only_byte(cp932) && to_wide(cp932_page, cp932, wide) && from_wide(CP_UTF8, wide, utf8);
}

}  // namespace host
}  // namespace vedrin
