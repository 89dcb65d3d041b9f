// What an interrupted run removes. SIGINT, SIGTERM and SIGHUP end a run at
// any instruction, so the files to remove must be known in advance: a run
// holds each temporary file it creates and each module file it has saved
// in a fixed table, and the signal handler removes them, then ends the
// program by the same signal, so that a shell or make sees an interrupted
// command. The handler only reads the table (stat and unlink on paths
// copied in beforehand): it never allocates, locks or touches a stream.
//
// The table is filled and emptied only by the run's own thread.
#ifndef VEDRIN_INTERRUPT_CLEANUP_H
#define VEDRIN_INTERRUPT_CLEANUP_H

#include <string>

#include "vedrin/file_identity.h"

namespace vedrin {

// A temporary file is this run's by its name alone (the name carries the
// process number). A saved file is removed only while the name still
// leads to `identity`: another run may have renamed its own file over it.
enum class held_file { temporary, saved };

// Answers the slot that holds `path`, or -1 when the path does not fit
// (longer than any path the system opens). A full table is a fault of the
// program: a run writes a fixed, small number of files.
int hold_on_interrupt(const std::string& path, held_file kind, const file_identity& identity = {});
void release_on_interrupt(int slot);  // -1 is ignored

// Empties the table; for a fresh in-process run.
void release_all_on_interrupt();

// Removes every held file; what the signal handler does before the program
// ends. Safe inside a signal handler.
void remove_held_files();

// While one lives, SIGINT, SIGTERM and SIGHUP remove the held files and end
// the program by that signal. A signal that was ignored when the run began
// (nohup, a background job) stays ignored. The previous handling comes back
// when it ends. Does nothing on hosts without POSIX signals.
class interrupt_handling {
 public:
  interrupt_handling();
  ~interrupt_handling();
  interrupt_handling(const interrupt_handling&) = delete;
  interrupt_handling& operator=(const interrupt_handling&) = delete;
};

}  // namespace vedrin

#endif
