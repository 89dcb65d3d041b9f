// Removes the files of a failed generation: while a guard is active, every
// writer registers its path; when the guard ends while an exception is
// propagating, every registered file is removed (missing ones are skipped).
// A file this run saved is removed only while its name still leads to that
// very file: in a folder shared with another run, the other run's file that
// has replaced it since is not this run's to remove. The saved files are
// also held for the interrupt cleanup while the guard lives.
#ifndef VEDRIN_FILE_GUARD_H
#define VEDRIN_FILE_GUARD_H

#include <string>
#include <vector>

#include "vedrin/file_identity.h"

namespace vedrin {

class file_guard {
 public:
  file_guard();
  ~file_guard();
  file_guard(const file_guard&) = delete;
  file_guard& operator=(const file_guard&) = delete;

  // Appends to the active guard's list; does nothing without one.
  static void register_path(const std::string& path);

  // The new file `identity` is about to take the name `path` (a hook of
  // save_file); does nothing without an active guard.
  static void claim(const std::string& path, const file_identity& identity);

 private:
  struct entry {
    std::string path;
    file_identity saved;  // known once this run has saved the file
    int held = -1;        // its slot in the interrupt cleanup
  };
  std::vector<entry> entries_;
  file_guard* previous_;
  int uncaught_at_start_;
};

}  // namespace vedrin

#endif
