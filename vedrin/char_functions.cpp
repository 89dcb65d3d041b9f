/*
 * Recognises the alternative spellings of characters: digraphs, trigraphs and universal character
 * names. Each function reads a range from first up to, but not including, last, and checks its
 * length before reading. decode_ucn() also accepts the trigraph spelling of the opening backslash.
 */
#include "vedrin/char_functions.h"

namespace vedrin {
namespace syntax {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Below 0xA0 only $, @ and ` pass; the surrogates 0xD800 to 0xDFFF are refused.
bool acceptable_ucn_value(long value) {
  if (value < 0xA0 && value != 0x24 && value != 0x40 && value != 0x60) return false;
  return !(value >= 0xD800 && value < 0xE000);
}

}  // namespace

int digraph(const char* first, const char* last) {
  if (last - first < 2) return -1;
  const char a = first[0], b = first[1];
  if (a == '<' && b == '%') return '{';
  if (a == '%' && b == '>') return '}';
  if (a == '<' && b == ':') return '[';
  if (a == ':' && b == '>') return ']';
  if (a == '%' && b == ':') return '#';
  return -1;
}

int trigraph(const char* first, const char* last) {
  if (last - first < 3 || first[0] != '?' || first[1] != '?') return -1;
  switch (first[2]) {
    case '=': return '#';
    case '(': return '[';
    case '/': return '\\';
    case ')': return ']';
    case '\'': return '^';
    case '<': return '{';
    case '!': return '|';
    case '>': return '}';
    case '-': return '~';
    default: return -1;
  }
}

ucn decode_ucn(const char* first, const char* last) {
  ucn result;
  const char* p = first;
  if (p < last && *p == '\\') {
    ++p;
  } else if (trigraph(p, last) == '\\') {
    p += 3;
  } else {
    return result;
  }
  if (p >= last || (*p != 'u' && *p != 'U')) return result;
  const char letter = *p++;
  const int digits = letter == 'u' ? 4 : 8;
  if (last - p < digits) return result;
  long value = 0;
  for (int i = 0; i < digits; ++i) {
    const int d = hex_value(p[i]);
    if (d < 0) return result;
    value = value * 16 + d;
  }
  if (!acceptable_ucn_value(value)) return result;
  result.value = value;
  result.end = p + digits;
  result.letter = letter;
  return result;
}

}  // namespace syntax
}  // namespace vedrin
