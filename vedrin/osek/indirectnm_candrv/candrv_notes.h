// The notes of the CANDRV checks: which of the controller settings do not
// combine, and the rules behind the driver's switches, so that a refused
// driver says what to change rather than only that something is wrong.
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_CANDRV_NOTES_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_CANDRV_NOTES_H

#include <cstdint>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

struct controller_settings {
  std::uint32_t channel = 0, num_tq = 0, clock = 0, port_in = 0, port_out = 0;
};

// One note per setting that keeps the combination from being accepted: a
// channel the controller lacks, a port the channel lacks, a clock and
// NUMTQ that do not go together. Each at the line that sets it.
void note_combination(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                      const controller_settings& settings);

// After a switch the indirect NM rule refuses: its value, and the rule.
void note_indirect_nm_rule(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                           const char* attribute);

// After "undefined attribute `RCVCANID'": the value 0 at `index`, or (index
// past the end) no value at all.
void note_no_received_id(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                         std::size_t index);

// After the RCVCANID value at `index` was refused as too large.
void note_extended_id(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                      std::size_t index, std::uint32_t id);

// After "RCVCANID `N' is not unique": the two lines that list it.
void note_repeated_id(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                      std::size_t first, std::size_t second, std::uint32_t id);

// After a mismatch between a driver switch and the setting of another
// object: both values (`peer` may be null when that object is missing).
void note_switch_pair(const run_diagnostics& diagnostics, const oil_cpu::object* peer,
                      const char* peer_type, const char* peer_attribute,
                      const oil_cpu::object& driver, const char* driver_attribute);

// After the polling rule: what it says.
void note_polling_rule(const run_diagnostics& diagnostics);

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
