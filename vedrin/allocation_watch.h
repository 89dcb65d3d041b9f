// Whether any allocation of the run has failed. The streams of the C++
// library, and the formatting built on them, take a failed allocation for
// a failed output and go on quietly with a text that lacks a piece; a file
// made from such a text would be wrong without a word. So the program's
// operator new notes every failure before it throws, and a run that has
// seen one ends as out of memory before any file is put in place, whether
// or not the exception reached it.
#ifndef VEDRIN_ALLOCATION_WATCH_H
#define VEDRIN_ALLOCATION_WATCH_H

namespace vedrin {

bool an_allocation_failed();
void reset_allocation_watch();  // for a fresh run

// Throws std::bad_alloc when an allocation has failed since the run began.
void check_no_allocation_failed();

}  // namespace vedrin

#endif
