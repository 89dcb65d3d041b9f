// MAINCYCLE of CANCOMMON is the tick every timing value of network
// management and communication is counted in. Both modules refuse a time
// that is no whole multiple of it, and a main cycle of 0; the notes say
// which values meet and which would fit, the same way for both.
#ifndef VEDRIN_OSEK_INDIRECTNM_COMMON_MAIN_CYCLE_NOTES_H
#define VEDRIN_OSEK_INDIRECTNM_COMMON_MAIN_CYCLE_NOTES_H

#include <cstdint>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

// After "attribute `X' of `T'(name) should be a multiple at the
// `MAINCYCLE'": the value and the main cycle, and the nearest values that
// fit; with `at_least_cycles' above 0 the value must also be at least that
// many main cycles. `cancommon' is the object the main cycle came from
// (null when unknown).
void note_multiple(const run_diagnostics& diagnostics, const oil_cpu::object& object,
                   const char* attribute, std::uint32_t value, const oil_cpu::object* cancommon,
                   std::uint32_t main_cycle, unsigned at_least_cycles = 0);

// "attribute `MAINCYCLE' in <name> is invalid value `0'" and its notes;
// ends the run.
[[noreturn]] void report_zero_main_cycle(const run_diagnostics& diagnostics,
                                         const oil_cpu::object& cancommon);

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin

#endif
