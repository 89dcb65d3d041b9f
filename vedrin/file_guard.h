// Removes the files of a failed generation: while a guard is active, every
// writer registers its path; when the guard ends while an exception is
// propagating, every registered file is removed (missing ones are skipped).
#ifndef VEDRIN_FILE_GUARD_H
#define VEDRIN_FILE_GUARD_H

#include <string>
#include <vector>

namespace vedrin {

class file_guard {
 public:
  file_guard();
  ~file_guard();
  file_guard(const file_guard&) = delete;
  file_guard& operator=(const file_guard&) = delete;

  // Appends to the active guard's list; does nothing without one.
  static void register_path(const std::string& path);

 private:
  std::vector<std::string> paths_;
  file_guard* previous_;
  int uncaught_at_start_;
};

}  // namespace vedrin

#endif
