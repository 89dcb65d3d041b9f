#include "vedrin/osek/indirectnm_common/main_cycle_notes.h"

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

void note_multiple(const run_diagnostics& diagnostics, const oil_cpu::object& object,
                   const char* attribute, std::uint32_t value, const oil_cpu::object* cancommon,
                   std::uint32_t main_cycle, unsigned at_least_cycles) {
  if (main_cycle == 0) return;
  const std::string source = cancommon ? note_name(cancommon->name()) : std::string(oil_cancommon::keyword);
  const std::uint64_t cycle = main_cycle;
  const std::uint64_t least = cycle * at_least_cycles;
  const source_position where = attribute_position(object, attribute);
  if (value < least) {
    note_at(diagnostics, where,
            message("%1% of `%2%' is %3% and MAINCYCLE of `%4%' is %5%: %1% must be a "
                    "multiple of it and at least %6%") %
                attribute % note_name(object.name()) % value % source % cycle % least);
    return;
  }
  const std::uint64_t below = value - value % cycle;
  note_at(diagnostics, where,
          message("%1% of `%2%' is %3% and MAINCYCLE of `%4%' is %5%: the nearest "
                  "multiples are %6% and %7%") %
              attribute % note_name(object.name()) % value % source % cycle % below %
              (below + cycle));
}

void report_zero_main_cycle(const run_diagnostics& diagnostics, const oil_cpu::object& cancommon) {
  error_at(
      diagnostics, {},
      message("attribute `%1%' in %2% is invalid value `%3%'") % "MAINCYCLE" % cancommon.name() % 0,
      [&] {
        note_declared(diagnostics, cancommon);
        note_at(diagnostics, attribute_position(cancommon, "MAINCYCLE"),
                message("every time of NM and COM is counted in main cycles, so MAINCYCLE "
                        "must be above 0"));
      });
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
