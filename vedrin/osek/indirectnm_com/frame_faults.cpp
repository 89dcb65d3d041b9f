#include "vedrin/osek/indirectnm_com/frame_faults.h"

#include <algorithm>

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void report_overlap(const run_diagnostics& diagnostics, const layout_entry* earlier,
                    const layout_entry& later, const frame_fault_notes& notes) {
  error_at(diagnostics, {},
           message("`%1%' of `%2%' object `%3%' and `%4%' is overlapping") % "BITPOSITION" %
               oil_networkmessage::keyword % (earlier ? earlier->network_message_name : "DATAID") %
               later.network_message_name,
           [&] {
             if (notes.overlap) notes.overlap(earlier, later);
           });
}

namespace {

// The bit after the last bit any message of the layout takes.
std::uint64_t layout_end(const frame_layout& layout) {
  std::uint64_t end = 0;
  for (const layout_entry& entry : layout) {
    end = std::max(end, std::uint64_t{entry.bit_position} + entry.message_size);
  }
  return end;
}

// Both walks: the first bit not taken yet starts after the data ID byte and
// moves to the end of each message in turn.
template <class After>
void walk_layout(const run_diagnostics& diagnostics, bool data_id_format,
                 const frame_layout& layout, const frame_fault_notes& notes, After after_each) {
  std::uint64_t free_bit = data_id_format ? 8 : 0;
  const layout_entry* previous = nullptr;  // null: the data ID byte, or nothing yet
  for (const layout_entry& entry : layout) {
    if (entry.bit_position < free_bit) report_overlap(diagnostics, previous, entry, notes);
    after_each(entry);
    free_bit = std::uint64_t{entry.bit_position} + entry.message_size;
    previous = &entry;
  }
}

}  // namespace

void check_overlaps(const run_diagnostics& diagnostics, bool data_id_format,
                    const frame_layout& layout, const frame_fault_notes& notes) {
  walk_layout(diagnostics, data_id_format, layout, notes, [](const layout_entry&) {});
}

void check_frame(const run_diagnostics& diagnostics, const std::string& ipdu_name,
                 std::uint32_t size_in_bits, bool data_id_format, const frame_layout& layout,
                 const frame_fault_notes& notes) {
  walk_layout(diagnostics, data_id_format, layout, notes, [&](const layout_entry& entry) {
    if (std::uint64_t{entry.bit_position} + entry.message_size <= size_in_bits) return;
    error_at(diagnostics, {},
             message("attribute `%1%' in %2% is invalid value `%3%'") % "SIZEINBITS" % ipdu_name %
                 size_in_bits,
             [&] {
               if (notes.beyond) notes.beyond(entry, layout_end(layout));
             });
  });
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
