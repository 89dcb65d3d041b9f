// Reading an integer value's text: decimal with an optional sign, or hex
// after "0x"; what is left after the digits, and what does not fit the
// type, are told apart (they are two different errors).
#include "vedrin/osek/oil_integer.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

using vedrin::osek::number_reading;
using vedrin::osek::read_integer;

template <class T>
struct reading_case {
  const char* text;
  number_reading reading;
  T value;  // when ok
};

template <class T>
void expect_readings(std::initializer_list<reading_case<T>> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    T value = 0;
    EXPECT_EQ(c.reading, read_integer(c.text, value));
    if (c.reading == number_reading::ok) {
      EXPECT_EQ(c.value, value);
    }
  }
}

TEST(read_integer, tells_a_number_from_left_over_characters_and_from_one_out_of_range) {
  const number_reading ok = number_reading::ok;
  const number_reading left_over = number_reading::left_over;
  const number_reading out_of_range = number_reading::out_of_range;
  expect_readings<std::uint32_t>({
      {"0", ok, 0},
      {"4294967295", ok, 4294967295u},
      {"0x7ff", ok, 0x7ff},
      {"0xaBcDeF", ok, 0xabcdef},
      {"0xFFFFFFFF", ok, 0xffffffffu},
      {"+7", ok, 7},
      {"-0", ok, 0},
      {"007", ok, 7},
      {"4294967296", out_of_range, 0},
      {"0x100000000", out_of_range, 0},
      {"-1", out_of_range, 0},
      {"", out_of_range, 0},
      {"-", out_of_range, 0},
      {"+-1", out_of_range, 0},
      {"x1", out_of_range, 0},
      {"0x", left_over, 0},       // the number 0 and an "x"
      {"0X1F", left_over, 0},     // only a small x starts hex
      {"0x1g", left_over, 0},
      {"12ab", left_over, 0},     // hex digits count only after 0x
      {"1 ", left_over, 0},
      {"0x-1", left_over, 0},
      {"-0x1", left_over, 0},     // after a sign, 0x is a 0 and an "x"
      // Digits beyond the 64-bit range are still read to their end.
      {"99999999999999999999999", out_of_range, 0},
      {"99999999999999999999999x", left_over, 0},
  });
  expect_readings<std::int32_t>({
      {"-2147483648", ok, INT32_MIN},
      {"2147483647", ok, INT32_MAX},
      {"2147483648", out_of_range, 0},
      {"-2147483649", out_of_range, 0},
      {"0xFFFFFFFF", out_of_range, 0},
  });
  expect_readings<std::uint64_t>({
      {"18446744073709551615", ok, UINT64_MAX},
      {"0xFFFFFFFFFFFFFFFF", ok, UINT64_MAX},
      {"18446744073709551616", out_of_range, 0},
      {"0x10000000000000000", out_of_range, 0},
  });
  expect_readings<std::int64_t>({
      {"-9223372036854775808", ok, INT64_MIN},
      {"9223372036854775808", out_of_range, 0},
      {"-9223372036854775809", out_of_range, 0},
  });
}

}  // namespace
