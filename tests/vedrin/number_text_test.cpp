// The digit writers must write what the C library writes for the same
// number: std::to_string for decimals, "%0<width>x" / "%0<width>X" for hex
// digits. The generated files and the messages were written that way.
#include "vedrin/number_text.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace vedrin {
namespace {

TEST(number_text, decimals_are_what_to_string_writes_at_the_limits) {
  EXPECT_EQ(integer_text(0), "0");
  EXPECT_EQ(integer_text(std::numeric_limits<int>::min()), std::to_string(std::numeric_limits<int>::min()));
  EXPECT_EQ(integer_text(std::numeric_limits<long long>::min()),
            std::to_string(std::numeric_limits<long long>::min()));
  EXPECT_EQ(integer_text(std::numeric_limits<unsigned long long>::max()),
            std::to_string(std::numeric_limits<unsigned long long>::max()));
  EXPECT_EQ(decimal(std::numeric_limits<std::uint32_t>::max()), "4294967295");
  std::string text = "id ";
  append_decimal(text, 7);
  EXPECT_EQ(text, "id 7");  // appended, what was there stays
}

TEST(number_text, hex_digits_are_what_printf_writes) {
  struct hex_case {
    std::uint32_t number;
    unsigned width;
  };
  const hex_case cases[] = {{0, 0}, {0, 1}, {0, 3}, {0x7FF, 3}, {0xA, 3}, {0x1ABC, 3},
                            {0xFF, 1}, {0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 10}};
  for (const hex_case& c : cases) {
    for (const letter_case letters : {letter_case::lower, letter_case::upper}) {
      char expected[32];
      std::snprintf(expected, sizeof expected, letters == letter_case::upper ? "%0*X" : "%0*x",
                    static_cast<int>(c.width), static_cast<unsigned>(c.number));
      std::string text = "0x";
      append_hex_digits(text, c.number, c.width, letters);
      EXPECT_EQ(text, std::string("0x") + expected) << c.number << " width " << c.width;
    }
  }
}

}  // namespace
}  // namespace vedrin
