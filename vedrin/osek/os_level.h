// The OSEK operating-system step, run while the CPU section is built when
// the command line names a conformance class with -os=: the OS object must
// exist, the scheduler resource is added when it is used, and every object
// may check itself against the OS settings.
#ifndef VEDRIN_OSEK_OS_LEVEL_H
#define VEDRIN_OSEK_OS_LEVEL_H

#include <memory>
#include <string>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// The text of the scheduler resource added when it is used.
extern const char* const res_scheduler_text;


// Appends (and registers) RES_SCHEDULER to `objects` when some reference
// names it and the OS object's USERESSCHEDULER is TRUE.
void add_res_scheduler(const run_diagnostics& diagnostics, oil_cpu& cpu, element_list& objects);

// "there is not OS object" when the OS object is missing.
void check_os_objects(const run_diagnostics& diagnostics, const oil_cpu& cpu,
                      const element_list& objects);

// Builds one object of the CPU section from OIL text, as an object of the
// input is built; null when the text is no object this build knows.
std::shared_ptr<oil_cpu::object> make_object_from_text(oil_cpu& cpu, const std::string& text);

// Both steps, in order.
void run_os_level(const run_diagnostics& diagnostics, oil_cpu& cpu, element_list& objects);

}  // namespace osek
}  // namespace vedrin

#endif
