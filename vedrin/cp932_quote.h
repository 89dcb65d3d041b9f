// Console text that is CP932 throughout. A message quotes input text (a
// word, a name, a string), and input text may hold anything: a UTF-8 name,
// a byte order mark, half of a Shift-JIS character. Such bytes, written as
// they are, would make the whole line undecodable for whatever reads the
// console as CP932 (a terminal, `iconv -f CP932', an IDE), so every byte
// that does not belong to a valid CP932 character is written as `\xEF'.
#ifndef VEDRIN_CP932_QUOTE_H
#define VEDRIN_CP932_QUOTE_H

#include <cstddef>
#include <string>

namespace vedrin {

// Rewrites `text` from `from` on: each byte that is not part of a valid
// CP932 character becomes the four characters `\xHH' (upper-case digits).
// Valid text, and so every ASCII text, is left as it is, and so are the
// markers of a Windows name (vedrin/host_path.h), which the console
// writes as the characters they stand for (vedrin/host_console.h).
void escape_non_cp932(std::string& text, std::size_t from = 0);

// The bytes of the character that starts at `at` of such text: five for
// the marker of a Windows name, two for a CP932 lead byte with a byte
// after it, else one. A text cut only where a character ends never leaves
// half of one, whatever its trail byte ('\\' and '/' among them).
std::size_t cp932_character_length(const std::string& text, std::size_t at);

}  // namespace vedrin

#endif
