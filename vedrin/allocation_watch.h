// Whether any allocation of the run has failed. The streams of the C++
// library, and the formatting built on them, take a failed allocation for
// a failed output and go on quietly with a text that lacks a piece; a file
// made from such a text would be wrong without a word. So the program's
// operator new counts every failure before it throws (the count belongs to
// the process: operator new is called from everywhere, with no run at
// hand), and a run that has seen one ends as out of memory before any file
// is put in place, whether or not the exception reached it.
#ifndef VEDRIN_ALLOCATION_WATCH_H
#define VEDRIN_ALLOCATION_WATCH_H

namespace vedrin {

// Watches the failures from its making on: a failure before it (of an
// earlier run in the same process) is not its run's.
class allocation_watch {
 public:
  allocation_watch();
  // Throws std::bad_alloc when an allocation has failed since the watch began.
  void check() const;

 private:
  unsigned long failures_before_;
};

}  // namespace vedrin

#endif
