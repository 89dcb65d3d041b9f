// Everything a run leaves behind in the process, in one place. A run starts
// by putting it all back to the state of a freshly started program, so that
// a second run in the same process (tests, fuzzing) behaves exactly like the
// first. State that a new piece of the program keeps outside the run's own
// objects must be reset here too.
#ifndef NIRA_PROCESS_STATE_H
#define NIRA_PROCESS_STATE_H

namespace nira {

// Error budget, message language, front-end settings (-I, -sjis), module
// registry, current factory, the own-node count of the CAN common module,
// the run's own texts (implementation.oil) and the files held for the
// interrupt cleanup. The diagnostic stream is left as it is: it belongs to
// whoever calls the run, not to the run.
void reset_process_state();

}  // namespace nira

#endif
