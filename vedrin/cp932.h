// Conversion between UTF-8 and CP932 (Shift-JIS with the Windows
// extensions), the encoding of everything the program writes. The host's
// own converter does the work: iconv on POSIX hosts (cp932_posix.cpp), code
// page 932 of the Win32 API on Windows (cp932_windows.cpp).
//
// A text converts to the same bytes on every host or is refused on every
// host. The two converters agree on every character but a few: iconv also
// maps look-alikes (U+301C WAVE DASH to 0x8160, the code of U+FF5E, and nine
// more) that do not decode back, so a character converts only when its code
// decodes back to it; Win32 alone maps the single bytes 0x80, 0xA0 and
// 0xFD-0xFF (U+0080, U+F8F0-U+F8F3), so its side refuses them.
#ifndef VEDRIN_CP932_H
#define VEDRIN_CP932_H

#include <cstddef>
#include <string>

namespace vedrin {

// Both throw std::runtime_error when the text does not convert.
std::string utf8_to_cp932(const std::string& utf8);
std::string cp932_to_utf8(const std::string& cp932);

// The Japanese string literals of the sources, converted while the program
// was built (cmake/cp932_literals.py, with the C library's converter and
// the same check that the text decodes back), sorted by their UTF-8 bytes.
// A run that writes our Japanese comments or messages then converts none
// of them and never loads the C library's CP932 table for them.
struct built_cp932_text {
  const char* utf8;
  const char* cp932;
};
struct built_cp932_table {
  const built_cp932_text* rows;
  std::size_t size;
};
built_cp932_table built_cp932_texts();
// The CP932 bytes of `utf8` when the table holds its text, else null.
const char* built_cp932(const char* utf8);

namespace host {

// The host's converter alone: false when any character or byte sequence has
// no counterpart. Only the functions above call these.
bool utf8_to_cp932(const std::string& utf8, std::string& cp932);
bool cp932_to_utf8(const std::string& cp932, std::string& utf8);

}  // namespace host
}  // namespace vedrin

#endif
