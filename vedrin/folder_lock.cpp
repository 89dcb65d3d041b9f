/*
 * Takes an exclusive lock on the folder of each file in a set and keeps it while the folder_locks
 * object lives. The constructor reduces the files to distinct folder names, opens each to learn
 * its device and index, sorts by that pair and locks each distinct folder once. The handles
 * collect in held_, from which the destructor gives the locks back. A folder that cannot be opened
 * or locked is passed over without an error.
 */
#include "vedrin/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <tuple>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

#include "vedrin/host_path.h"
#include "vedrin/number_text.h"

namespace vedrin {

namespace {

// `device` and `index` identify the folder whatever name reached it; `handle` is what unlock()
// ends: the open descriptor on POSIX, on Windows the mutex, or -1 while none is owned.
struct folder {
  unsigned long long device = 0;
  unsigned long long index = 0;
  long long handle = -1;
};

bool before(const folder& a, const folder& b) { return std::tie(a.device, a.index) < std::tie(b.device, b.index); }
bool same(const folder& a, const folder& b) { return a.device == b.device && a.index == b.index; }

std::string folder_name(const std::string& file) {
  const std::filesystem::path parent = host_path(file).parent_path();
  return parent.empty() ? std::string(".") : host_name(parent);
}

#ifndef _WIN32

bool open_folder(const std::string& name, folder& f) {
  // Without O_CLOEXEC a program started meanwhile would inherit the descriptor and could keep the
  // lock alive after this run closes its own.
  const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat status;
  if (fd < 0) return false;
  if (fstat(fd, &status) != 0) {
    close(fd);
    return false;
  }
  f = folder{static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino), fd};
  return true;
}

// Only an interrupted wait is retried; any other failure leaves the folder open but unlocked, and
// its descriptor is still closed at the end.
void lock(folder& f) {
  while (flock(static_cast<int>(f.handle), LOCK_EX) != 0 && errno == EINTR) {
  }
}

void unlock(long long handle) { close(static_cast<int>(handle)); }

void close_unused(folder& f) { unlock(f.handle); }

#else

bool open_folder(const std::string& name, folder& f) {
  HANDLE handle = CreateFileW(host_path(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information;
  const bool known = GetFileInformationByHandle(handle, &information);
  CloseHandle(handle);
  if (!known) return false;
  f.device = information.dwVolumeSerialNumber;
  // The cast comes before the shift because the halves have 32 bits: high 1 and low 2 give
  // 4294967298.
  f.index = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
  f.handle = -1;
  return true;
}

// A mutex whose holder ends without releasing it is handed on as
// "abandoned": the next run owns it all the same.
void lock(folder& f) {
  const std::string name = "Local\\nira-folder-" + integer_text(f.device) + "-" + integer_text(f.index);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  if (!mutex) return;
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return;
  }
  f.handle = reinterpret_cast<long long>(mutex);
}

void unlock(long long handle) {
  if (handle == -1) return;
  ReleaseMutex(reinterpret_cast<HANDLE>(handle));
  CloseHandle(reinterpret_cast<HANDLE>(handle));
}

void close_unused(folder&) {}

#endif

}  // namespace

folder_locks::folder_locks(const std::vector<std::string>& files) {
  // A set usually lies in one folder: each name is opened once, and
  // folders reached by two names are told apart by their identity below.
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(folder_name(file));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<folder> folders;
  for (const std::string& name : names) {
    folder f;
    if (open_folder(name, f)) folders.push_back(f);
  }
  // Sorting by identity also puts two names of one folder side by side, which the comparison with
  // the previous entry relies on.
  std::sort(folders.begin(), folders.end(), before);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // On POSIX a second descriptor of the same folder would wait in flock() for the first one,
    // held by this very run, and never return.
    if (i > 0 && same(folders[i], folders[i - 1])) {
      close_unused(folders[i]);
      continue;
    }
    lock(folders[i]);
    held_.push_back(folders[i].handle);
  }
}

folder_locks::~folder_locks() {
  for (long long handle : held_) unlock(handle);
}

}  // namespace vedrin
