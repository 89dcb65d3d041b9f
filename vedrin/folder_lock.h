// Runs that write into one folder at once (make -j, two builds sharing a
// folder) must leave one run's whole set there, not a mix of two. Each run
// renames its files into place while it holds an exclusive advisory lock
// on the folder, so the sets land one after the other; the lock is held
// for the renames only, so runs still compute their files side by side.
//
// The lock is the folder's own: on POSIX hosts flock() on the folder
// itself, on Windows a named mutex that carries the folder's volume and
// file index. No lock file is made, so a folder holds nothing but the
// generated files, and there is no stale lock for a killed run to leave:
// the system gives the lock back when its holder ends in any way. Where
// the system refuses the lock (a network file system without flock), the
// renames go ahead without it, as every file is still replaced whole.
#ifndef VEDRIN_FOLDER_LOCK_H
#define VEDRIN_FOLDER_LOCK_H

#include <string>
#include <vector>

namespace vedrin {

class folder_locks {
 public:
  // Locks the folder of every file in `files`, in an order every run
  // shares (by file identity), so two runs never wait for each other.
  explicit folder_locks(const std::vector<std::string>& files);
  ~folder_locks();
  folder_locks(const folder_locks&) = delete;
  folder_locks& operator=(const folder_locks&) = delete;

 private:
  std::vector<long long> held_;  // descriptors or handles
};

}  // namespace vedrin

#endif
