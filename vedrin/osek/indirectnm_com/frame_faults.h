// The faults both frame builders (the initial frame and the API bit
// fields) find in a layout, and what they tell their caller about them.
// The builders see only names and bit numbers; the caller, who knows the
// objects behind the layout, writes the notes that say where they are.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_FRAME_FAULTS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_FRAME_FAULTS_H

#include <cstdint>
#include <functional>
#include <string>

#include "vedrin/osek/indirectnm_com/frame_layout.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

struct frame_fault_notes {
  // Written after the overlap error: `later` starts inside `earlier`, or
  // inside the data ID byte when `earlier` is null.
  std::function<void(const layout_entry* earlier, const layout_entry& later)> overlap;
  // Written after the SIZEINBITS error: `entry` ends beyond SIZEINBITS;
  // the layout as a whole ends at bit `bits_needed` (its last bit + 1).
  std::function<void(const layout_entry& entry, std::uint64_t bits_needed)> beyond;
};

// "`BITPOSITION' of `NETWORKMESSAGE' object `<earlier>' and `<later>' is
// overlapping" ("DATAID" for the data ID byte), then the overlap notes;
// ends the run. Whichever builder meets the overlap first, the line is the same.
[[noreturn]] void report_overlap(const run_diagnostics& diagnostics, const layout_entry* earlier,
                                 const layout_entry& later, const frame_fault_notes& notes);

// Reports the first message of `layout` that starts inside the one before
// it, or inside the data ID byte with `data_id_format`.
void check_overlaps(const run_diagnostics& diagnostics, bool data_id_format,
                    const frame_layout& layout, const frame_fault_notes& notes);

// The same walk, and after each message that does not overlap: one that
// ends beyond `size_in_bits` is "attribute `SIZEINBITS' in <ipdu> is
// invalid value `<size>'", then the notes' `beyond`.
void check_frame(const run_diagnostics& diagnostics, const std::string& ipdu_name,
                 std::uint32_t size_in_bits, bool data_id_format, const frame_layout& layout,
                 const frame_fault_notes& notes);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
