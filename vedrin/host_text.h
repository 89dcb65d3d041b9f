// Names and command-line words (host names, see host_path.h) as they are
// printed and written into generated files, which hold CP932: a character
// either takes its own code or is written as an escape, "\u30C4" (or
// "\U0001F600" beyond U+FFFF); a byte
// that is no character of the host's form becomes "\xE9". So nothing
// writes the bytes of another code page: a UTF-8 "ä" would be read as two
// characters in Shift-JIS, a Windows name outside CP932 had no bytes.
#ifndef VEDRIN_HOST_TEXT_H
#define VEDRIN_HOST_TEXT_H

#include <string>
#include <vector>

namespace vedrin {

// One character of a host text. The host's side (host_text_posix.cpp:
// UTF-8; host_text_windows.cpp: the Windows form of host_path.h) tells them.
struct host_character {
  char32_t code = 0;   // the Unicode code point, or the byte when !decoded
  bool decoded = true;
  std::string cp932;   // its CP932 bytes; empty when CP932 has none
};
std::vector<host_character> host_characters(const std::string& text);

// ASCII and every character CP932 holds as their CP932 bytes, the rest as escapes.
std::string printable_text(const std::string& text);

// The escape of one character or byte, as printable_text writes it.
std::string escaped(const host_character& character);

}  // namespace vedrin

#endif
