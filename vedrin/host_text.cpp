/*
 * Prints a host text as CP932, escaping each character that has no CP932 bytes.
 */
#include "vedrin/host_text.h"

namespace vedrin {

namespace {

std::string hex(unsigned long value, int digits) {
  static const char digit[] = "0123456789ABCDEF";
  std::string text(static_cast<std::size_t>(digits), '0');
  // Digits fill from the right: 0xE9 in four gives 00E9.
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digit[value & 0xF];
  return text;
}

}  // namespace

std::string escaped(const host_character& character) {
  // An undecoded code is a single byte, so two digits hold it.
  if (!character.decoded) return "\\x" + hex(character.code, 2);
  // Four digits would cut U+1F600 down to F600, hence eight here.
  if (character.code > 0xFFFF) return "\\U" + hex(character.code, 8);
  return "\\u" + hex(character.code, 4);
}

std::string printable_text(const std::string& text) {
  std::string printable;
  printable.reserve(text.size());
  for (const host_character& character : host_characters(text)) {
    printable += character.cp932.empty() ? escaped(character) : character.cp932;
  }
  return printable;
}

}  // namespace vedrin
