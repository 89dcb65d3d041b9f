/*
 * Writes numbers as digits, decimal through the header's templates and hexadecimal by hand.
 */
#include "vedrin/number_text.h"

namespace vedrin {

std::string decimal(std::uint32_t number) {
  return integer_text(number);
}

void append_decimal(std::string& text, std::uint32_t number) {
  append_integer(text, number);
}

void append_hex_digits(std::string& text, std::uint32_t number, unsigned width, letter_case letters) {
  const char* const symbols = letters == letter_case::upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char digits[8];
  unsigned n = 0;
  // Stores the lowest digit first, one even for zero: 0x1A at width 4 stores A, 1, then appends 00
  // and 1A.
  do {
    digits[n++] = symbols[number & 0xFu];
    number >>= 4;
  } while (number != 0);
  if (n < width) text.append(width - n, '0');
  while (n > 0) text += digits[--n];
}

}  // namespace vedrin
