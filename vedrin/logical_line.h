// Builds one logical line from physical lines: lines continued with a final
// backslash (or "??/") are joined, and C comments are removed — everywhere
// in the line, also between double quotes, because OIL strings hold no
// escapes and the preprocessor does not know about strings.
#ifndef VEDRIN_LOGICAL_LINE_H
#define VEDRIN_LOGICAL_LINE_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vedrin {

// Reads the next physical line of the same file, with its final newline;
// answers false at the end of that file.
using physical_line_reader = std::function<bool(std::string& line)>;

// 2 when `line` ends in a backslash and a newline, 4 for "??/" and a
// newline, else 0. With Shift-JIS on, a backslash right after a lead byte
// is the second byte of a character and continues nothing.
std::size_t continuation_length(const std::string& line, bool shift_jis);

// True when `line` is continued only because Shift-JIS is off: its final
// backslash is the second byte of a two-byte character (for example the
// 0x95 0x5C of a kanji), which -sjis would read as such.
bool ends_in_sjis_backslash(const std::string& line);

// Turns `line` (one physical line ending in a newline) into its logical
// line, reading further lines with `read_next` while a line is continued
// or a block comment is open. A comment is replaced by one blank; a line
// comment ends the line. Answers false when the file ends inside a block
// comment; `comment_start`, when given, then holds the number of lines
// read_next had given before the line on which that comment opens (0: the
// first line), so the caller can say where it starts. `sjis_joins`, when
// given, receives the lines (counted the same way) that swallowed the next
// line because they end_in_sjis_backslash and Shift-JIS is off.
bool make_logical_line(std::string& line, const physical_line_reader& read_next, bool shift_jis,
                       std::size_t* comment_start = nullptr,
                       std::vector<std::size_t>* sjis_joins = nullptr);

}  // namespace vedrin

#endif
