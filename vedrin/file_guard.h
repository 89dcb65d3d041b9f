// The module files of a run as one set. The run makes the guard and hands
// it to whatever fills the set: a text saved into it goes to a temporary
// file beside its target and takes no final name; commit() renames them
// all, in the order they were written, once generation has ended without a
// fault. A guard that ends without a
// commit (an error, any exception, out of memory) removes its temporary
// files, and then the output folder the run made for the set if it is
// still empty, so the file system is exactly as it was: the guard never
// removes another name, because every name it could remove may be another
// run's by then, and a folder that anything else has come into stays.
//
// Once the renames have begun they all run: the interrupting signals wait
// until the last one is done and then end the run as they would have (the
// whole set is in place), and a rename the system refuses is reported
// with the files before it in place. A run that is killed outright or
// loses power between two renames leaves some files new and some old;
// the next run over the folder puts a whole set in place again.
#ifndef VEDRIN_FILE_GUARD_H
#define VEDRIN_FILE_GUARD_H

#include <filesystem>
#include <string>
#include <vector>

#include "vedrin/file_save.h"

namespace vedrin {

class run_diagnostics;

class file_guard {
 public:
  file_guard();
  ~file_guard();
  file_guard(const file_guard&) = delete;
  file_guard& operator=(const file_guard&) = delete;

  // Writes `text` for `path` to a temporary file of this guard.
  stage_outcome stage(const std::string& path, const std::string& text);

  // Records the output folder the run has just made for this set; without
  // a commit the guard removes it again, and so does an interrupt.
  void made_folder(const std::string& folder);

  // Puts every written file in place, under the lock of each output
  // folder (folder_lock.h). Reports "cannot create file" for a rename the
  // system refuses and ends the run.
  void commit(const run_diagnostics& diagnostics);

 private:
  struct entry {
    staged_file file;
    bool in_place = false;
  };
  // True when every target already holds the bytes of its temporary file;
  // their times are then renewed instead.
  bool already_in_place();

  std::vector<entry> entries_;
  struct made {
    std::filesystem::path folder;
    int held = -1;  // its slot of the interrupt cleanup
  };
  std::vector<made> made_folders_;
  bool committed_ = false;
};

}  // namespace vedrin

#endif
