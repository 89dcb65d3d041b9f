/*
 * Words the overlap error in one place for both frame builders and ends the run through error_at,
 * whose callback adds the notes of the caller.
 */
#include "vedrin/osek/indirectnm_com/frame_faults.h"

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

void report_overlap(const layout_entry* earlier, const layout_entry& later,
                    const frame_fault_notes& notes) {
  error_at({},
           message("`%1%' of `%2%' object `%3%' and `%4%' is overlapping") % "BITPOSITION" %
               "NETWORKMESSAGE" % (earlier ? earlier->network_message_name : "DATAID") %
               later.network_message_name,
           [&] {
             // Both builders take empty notes by default, and calling an empty std::function would
             // throw.
             if (notes.overlap) notes.overlap(earlier, later);
           });
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
