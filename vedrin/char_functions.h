// Small character functions of the C lexical rules, shared by the
// preprocessor (which recognises "%:" and "??=" as '#') and the OIL lexer
// (which accepts universal character names in identifiers).
#ifndef VEDRIN_CHAR_FUNCTIONS_H
#define VEDRIN_CHAR_FUNCTIONS_H

#include <cstddef>

namespace vedrin {
namespace syntax {

// The character a digraph at [first, last) stands for ("<%" '{', "%>" '}',
// "<:" '[', ":>" ']', "%:" '#'), or -1 when the first two characters are
// none of them (or fewer than two are given).
int digraph(const char* first, const char* last);

// The character a trigraph ("??" and one of "=(/)'<!>-") at [first, last)
// stands for, or -1.
int trigraph(const char* first, const char* last);

// A universal character name decoded from the start of [first, last).
struct ucn {
  long value = -1;        // negative when no valid name starts there
  const char* end = nullptr;  // the place after the last hexadecimal digit
  char letter = 0;        // 'u' or 'U'
};

// Decodes "\uXXXX" or "\UXXXXXXXX", the backslash possibly written as the
// trigraph "??/". Values below 0xA0 other than '$', '@' and '`', and the
// surrogate range 0xD800-0xDFFF, are rejected as C requires.
ucn decode_ucn(const char* first, const char* last);

}  // namespace syntax
}  // namespace vedrin

#endif
