// The digits of a number as text, the way the console messages and the
// generated files write them. The tables write thousands of numbers, so
// these write the digits directly instead of through a stream or a format.
#ifndef VEDRIN_NUMBER_TEXT_H
#define VEDRIN_NUMBER_TEXT_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace vedrin {

// The decimal digits of any integer (a minus sign first when it is
// negative), written into a buffer of their own.
template <class Integer>
struct integer_digits {
  static_assert(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, "an integer");
  explicit integer_digits(Integer number)
      : end(std::to_chars(digits, digits + sizeof digits, number).ptr) {}
  char digits[std::numeric_limits<Integer>::digits10 + 2];  // every digit and a sign
  const char* end;
  std::size_t size() const { return static_cast<std::size_t>(end - digits); }
};

// Appends the decimal text of any integer.
template <class Integer>
void append_integer(std::string& text, Integer number) {
  const integer_digits<Integer> written(number);
  text.append(written.digits, written.size());
}

// The decimal text of any integer, as std::to_string writes it.
template <class Integer>
std::string integer_text(Integer number) {
  const integer_digits<Integer> written(number);
  return std::string(written.digits, written.size());
}

// The decimal text of an unsigned 32-bit value, what the tables and the
// messages about the model's values write.
std::string decimal(std::uint32_t number);
void append_decimal(std::string& text, std::uint32_t number);

// The hexadecimal digits of a number, at least `width` of them (leading
// zeros), without a prefix: what "%0<width>x" and "%0<width>X" write.
enum class letter_case { lower, upper };
void append_hex_digits(std::string& text, std::uint32_t number, unsigned width, letter_case letters);

}  // namespace vedrin

#endif
