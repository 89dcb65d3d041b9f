/*
 * Checks that window_shift returns the number of zero bits below the lowest set bit of a mask, and
 * 11 when there are more or the mask is zero.
 */
#include <gtest/gtest.h>

#include "vedrin/osek/indirectnm_common/oil_cancommon.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {
namespace {

TEST(window_shift, counts_low_zero_bits_up_to_11) {
  const struct {
    std::uint32_t mask;
    unsigned shift;
  } cases[] = {{0x7F0, 4},  {0x700, 8},  {0x7F8, 3},   {0x001, 0},
               {0x400, 10}, {0x800, 11}, {0x1000, 11}, {0, 11}};
  for (const auto& c : cases) EXPECT_EQ(c.shift, window_shift(c.mask)) << std::hex << c.mask;
}

}  // namespace
}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
