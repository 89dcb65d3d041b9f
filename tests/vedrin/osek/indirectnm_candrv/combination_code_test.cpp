// The controller combinations a channel supports.
#include <gtest/gtest.h>

#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {
namespace {

struct combination {
  std::uint32_t channel, num_tq, clock, port_in, port_out;
  bool accepted;
};

const combination combinations[] = {
    {0, 16, 32, 83, 82, true},                               // code 296
    {1, 16, 32, 83, 82, true},  {2, 16, 32, 83, 82, false},  // no channel 2
    {0, 20, 20, 77, 76, true},  {0, 20, 30, 83, 76, true},
    {0, 20, 20, 95, 82, false},                              // port 95 belongs to channel 1
    {1, 20, 20, 95, 96, true},  {1, 20, 20, 77, 82, false},  // port 77 belongs to channel 0
    {1, 20, 30, 83, 76, false},                              // port 76 belongs to channel 0
    {0, 8, 32, 83, 82, true},                                // NUMTQ adds nothing unless it is 20
    {0, 20, 32, 83, 82, false},                              // CLOCK 32 with NUMTQ 20: one too high
    {0, 16, 20, 83, 82, false},                              // CLOCK 20 needs NUMTQ 20
    {0, 20, 25, 83, 82, false},                              // unknown clock
    {0, 20, 20, 83, 81, false},                              // unknown output port
};

TEST(combination_code, weights_add_up) {
  EXPECT_EQ(296u, combination_code(16, 32, 83, 82));
  EXPECT_EQ(1u + 2 + 16 + 128, combination_code(20, 20, 77, 76));
  EXPECT_EQ(0u, combination_code(7, 33, 1, 2));
}

TEST(combination_code, channels_accept_their_combinations) {
  for (const combination& c : combinations) {
    EXPECT_EQ(c.accepted, combination_accepted(c.channel, combination_code(c.num_tq, c.clock,
                                                                           c.port_in, c.port_out)))
        << "CHANNEL " << c.channel << " NUMTQ " << c.num_tq << " CLOCK " << c.clock << " PORTIN "
        << c.port_in << " PORTOUT " << c.port_out;
  }
}

}  // namespace
}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
