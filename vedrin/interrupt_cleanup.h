// What an interrupted run removes. SIGINT, SIGTERM and SIGHUP end a run at
// any instruction, so the files to remove must be known in advance: a run
// holds each temporary file it creates in a fixed table, and the signal
// handler removes them, then ends the program by the same signal, so that a
// shell or make sees an interrupted command. Only temporary files are held,
// whose names carry the process number, so no other run's file can stand
// under one, and the output folder the run made, which goes only when
// empty. The handler only reads the table (unlink on paths copied in
// beforehand): it never allocates, locks or touches a stream.
//
// SIGPIPE is ignored while a run lasts: a reader of -layout or -debug that
// goes away makes the write fail, and the run reports that like any
// failed write, with its files left unwritten.
//
// The table is filled and emptied only by the run's own thread.
#ifndef VEDRIN_INTERRUPT_CLEANUP_H
#define VEDRIN_INTERRUPT_CLEANUP_H

#include <string>

namespace vedrin {

// Answers the slot that holds the temporary file `path`, or -1 when the
// path does not fit (longer than any path the system opens). A full table
// is a fault of the program: a run writes a fixed, small number of files.
int hold_on_interrupt(const std::string& path);
void release_on_interrupt(int slot);  // -1 is ignored

// The same for a folder the run has made: it is removed after every held
// file, when it is empty by then (a folder another run has begun to fill,
// or that holds files put in place, stays).
int hold_folder_on_interrupt(const std::string& path);

// Empties the table, as the end of a run's interrupt_handling does.
void release_all_on_interrupt();

// Removes every held file, then every held folder that is empty; what the
// signal handler does before the program ends. Safe inside a signal
// handler.
void remove_held_files();

// While one lives, SIGINT, SIGTERM and SIGHUP remove the held files and end
// the program by that signal, and SIGPIPE is ignored. A signal that was
// ignored when the run began (nohup, a background job) stays ignored. The
// previous handling comes back when it ends. On Windows, Ctrl+C, Ctrl+Break
// and the closing of the console remove the held files and end the
// program with exit status 130, as a POSIX shell shows an interrupt.
// The table belongs to the process, since a signal handler is given
// nothing but the signal; the run's interrupt_handling empties it when it
// ends, so a run that stopped holding a file leaves it to no later run.
class interrupt_handling {
 public:
  interrupt_handling();
  ~interrupt_handling();
  interrupt_handling(const interrupt_handling&) = delete;
  interrupt_handling& operator=(const interrupt_handling&) = delete;
};

// While one lives, an interrupting signal waits; when it ends, a signal
// that came meanwhile takes effect. For the renames that put a set in
// place: they all run, or none.
class interrupts_deferred {
 public:
  interrupts_deferred();
  ~interrupts_deferred();
  interrupts_deferred(const interrupts_deferred&) = delete;
  interrupts_deferred& operator=(const interrupts_deferred&) = delete;
};

}  // namespace vedrin

#endif
