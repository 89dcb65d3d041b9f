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

// A file or folder name as a diagnostic shows it, in the console's CP932.
// On Windows the name itself: its markers become characters or escapes on
// the way out (host_console.h). On POSIX hosts a name is bytes, and two
// kinds meet in one path: what the command line gives is the terminal's
// UTF-8, what an OIL file includes is CP932 like that file. So each part
// between slashes that is well-formed UTF-8 outside ASCII is shown by its
// characters, as printable_text writes them; any other part keeps its
// bytes, which the console line quotes where they are no CP932
// (cp932_quote.h). A CP932 part that also reads as UTF-8 (a few pairs of
// half-width katakana do) is taken for UTF-8.
std::string console_name(const std::string& name);

}  // namespace vedrin

#endif
