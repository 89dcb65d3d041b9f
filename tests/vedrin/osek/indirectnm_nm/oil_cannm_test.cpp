// The time limits of CANNM against the main cycle.
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/oil_tokens.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {
namespace {

// Runs check_multiple_of_main_cycle on pairs of limit and cycle and records whether it ends by
// throwing reporter::terminator. Every case has its own diagnostics stream, so an accepted pair
// must also leave the output empty, and a refused one must write exactly one error line.
TEST(cannm_multiple_of_main_cycle, refuses_only_a_remainder) {
  struct limit_case {
    std::uint32_t value, cycle;
    bool refused;
  };
  // 105 over 10 leaves 5 and is refused, while 0 counts as a multiple. A limit below the cycle is
  // its own remainder, so 3 over 7 is refused.
  const limit_case cases[] = {
      {1000, 10, false}, {105, 10, true}, {0, 10, false},         {7, 7, false},
      {3, 7, true},      {10, 1, false},  {4294967295u, 5, false}, {10, 4294967295u, true},
  };
  for (const limit_case& c : cases) {
    std::ostringstream diagnostics;
    const vedrin::run_diagnostics english(diagnostics);
    bool refused = false;
    try {
      check_multiple_of_main_cycle(english, "TERROR", c.value, c.cycle,
                                   "nm");
    } catch (const reporter::terminator&) {
      refused = true;
    }
    EXPECT_EQ(c.refused, refused) << c.value << " / " << c.cycle;
    EXPECT_EQ(c.refused ? "nira: error: attribute `TERROR' of `CANNM'(nm) should be a multiple "
                          "at the `MAINCYCLE'\n"
                        : "",
              diagnostics.str());
  }
}

}  // namespace
}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
