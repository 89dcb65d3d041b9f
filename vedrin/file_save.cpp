// While a temporary file exists it is held for the interrupt cleanup, so a
// run stopped by a signal leaves none behind; one killed outright (SIGKILL,
// a power cut) leaves a ".<name>.<process>.<n>.tmp" that no run ever reads,
// renames or reuses.
#include "vedrin/file_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#else
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#endif

#include "vedrin/cp932_quote.h"
#include "vedrin/host_path.h"
#include "vedrin/interrupt_cleanup.h"
#include "vedrin/number_text.h"

namespace fs = std::filesystem;

namespace vedrin {

namespace {

#ifdef _WIN32
// A new file is a C stream in text mode: Windows' library writes the host's
// line ends.
using new_file = std::FILE*;
const new_file no_file = nullptr;

// Writes `text` to an already opened file and closes it; false when any
// byte did not reach the file.
bool write_and_close(new_file file, const std::string& text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  ok = !std::ferror(file) && ok;
  const int error = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok && errno == 0) errno = error;
  return ok;
}

// Creates `path` for writing and fails when it exists, so an existing file
// is never reused. fopen()'s "x" mode would say the same, but Windows' own C
// library does not know it.
new_file create_new_file(const std::string& path) {
  const int descriptor =
      _wopen(host_path(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT, _S_IREAD | _S_IWRITE);
  new_file file = descriptor < 0 ? no_file : _fdopen(descriptor, "w");
  if (descriptor >= 0 && !file) {
    _close(descriptor);
    remove_host_file(path.c_str());
  }
  return file;
}
#else
// A new file is a descriptor written with write() itself: the text is whole
// in memory, and a C stream over it would add a query of the descriptor, a
// status call and a write at every boundary of its buffer to each save.
using new_file = int;
const new_file no_file = -1;

bool write_and_close(new_file file, const std::string& text) {
  const char* rest = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (ok && left > 0) {
    const ssize_t written = write(file, rest, left);
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (!ok && written == 0) errno = ENOSPC;
    if (!ok) break;
    rest += written;
    left -= static_cast<std::size_t>(written);
  }
  const int error = errno;
  ok = close(file) == 0 && ok;
  if (!ok && left > 0) errno = error;
  return ok;
}

// Creates `path` for writing and fails when it exists, so an existing file
// is never reused.
new_file create_new_file(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
#endif

// The folder part of `target`, with its separator, or "" for the working
// directory. A Windows name is CP932, where 0x5C ('\\') is also the trail
// byte of characters such as 0x955C, so it is read character by character.
std::string folder_of(const std::string& target) {
#ifdef _WIN32
  std::size_t end = 0;
  for (std::size_t at = 0; at < target.size(); at += cp932_character_length(target, at)) {
    if (target[at] == '\\' || target[at] == '/' || target[at] == ':') end = at + 1;
  }
  return target.substr(0, end);
#else
  const std::string::size_type cut = target.rfind('/');
  return cut == std::string::npos ? std::string() : target.substr(0, cut + 1);
#endif
}

// Creates a temporary file that did not exist before beside `target` and
// sets `temporary` to its name; no_file when none could be made. The process
// number in the name keeps runs in one folder apart; the serial keeps this
// run's own files apart. The name is held before the file exists, so no
// instant of its life escapes the interrupt cleanup; every allocation is
// done before the file exists, so none can fail while it is unheld.
new_file open_temporary(const std::string& target, std::string& temporary, int& held) {
  static unsigned serial = 0;
  const std::string folder = folder_of(target);
  const std::string name = target.substr(folder.size());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + '.' + name + '.' + integer_text(getpid()) + '.' + integer_text(++serial) + ".tmp";
    held = hold_on_interrupt(temporary);
    const new_file file = create_new_file(temporary);
    if (file != no_file) return file;
    const int error = errno;
    release_on_interrupt(held);
    held = -1;
    errno = error;
    if (error != EEXIST) break;
  }
  return no_file;
}

#ifdef _WIN32
// Another process that has the target open without sharing its deletion
// (a reader of the old file, a virus scanner) refuses the replacement for
// a moment; the rename is tried again for up to two seconds.
bool rename_over(const std::string& from, const std::string& to) {
  for (int waited = 0;; waited += 10) {
    if (MoveFileExW(host_path(from).c_str(), host_path(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    const bool shared = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    if (!shared || waited >= 2000) {
      errno = error == ERROR_ACCESS_DENIED ? EACCES : EIO;
      return false;
    }
    Sleep(10);
  }
}
#else
bool rename_over(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }
#endif

#ifndef _WIN32
// Whether the regular file `target` holds exactly `text`; it then takes
// this run's time, as a file just written would. Putting the new file in
// its place would make ext4 bring the new file to the disk first (it does
// so when a rename replaces a file): the slowest step of a run that writes
// the same implementation.oil as the run before. False when the file
// differs, or cannot be read or touched. Allocates nothing: it runs while
// the temporary file exists.
bool holds_already(const std::string& target, const std::string& text) noexcept {
  const int descriptor = open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status;
  bool same = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<std::size_t>(status.st_size) == text.size();
  char chunk[4096];
  std::size_t compared = 0;
  while (same) {
    const ssize_t n = read(descriptor, chunk, sizeof chunk);
    if (n <= 0) {
      same = n == 0 && compared == text.size();
      break;
    }
    const std::size_t got = static_cast<std::size_t>(n);
    // A file grown meanwhile shows as more bytes than the text.
    same = got <= text.size() - compared && std::memcmp(text.data() + compared, chunk, got) == 0;
    compared += got;
  }
  same = same && futimens(descriptor, nullptr) == 0;
  close(descriptor);
  return same;
}
#else
// On Windows every file is put in place anew.
bool holds_already(const std::string&, const std::string&) noexcept { return false; }
#endif

}  // namespace

const char* non_regular_kind(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(host_path(path), ec);
  if (ec || !fs::exists(status) || fs::is_regular_file(status)) return nullptr;
  if (fs::is_directory(status)) return "directory";
  if (fs::is_fifo(status)) return "FIFO";
  if (fs::is_socket(status)) return "socket";
  return "device";
}

std::string saved_target(const std::string& path) {
  // A chain of links is followed to its end, also when the end does not
  // exist yet: the new file is then made where the last link points, and
  // the links stay as the user made them.
  fs::path target = host_path(path);
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) break;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return host_name(target);
}

stage_outcome stage_file(const std::string& path, const std::string& text, staged_file& staged) {
  if (non_regular_kind(path)) return stage_outcome::not_a_regular_file;
  staged.path = path;
  staged.target = saved_target(path);
  const new_file file = open_temporary(staged.target, staged.temporary, staged.held);
  if (file == no_file) {
    staged.temporary.clear();
    return stage_outcome::failed;
  }
  if (write_and_close(file, text)) return stage_outcome::staged;
  const int error = errno;
  discard_staged(staged, false);
  staged.temporary.clear();
  errno = error;
  return stage_outcome::failed;
}

bool put_in_place(staged_file& staged) { return rename_over(staged.temporary, staged.target); }

void discard_staged(staged_file& staged, bool in_place) noexcept {
  if (!in_place && !staged.temporary.empty()) remove_host_file(staged.temporary.c_str());
  release_on_interrupt(staged.held);
  staged.held = -1;
}

// The text is staged first in any case: a folder or disk that takes no new
// file fails the save even when the old file holds the text already, as a
// save that replaces the file would.
bool save_file(const std::string& path, const std::string& text) {
  staged_file staged;
  if (stage_file(path, text, staged) != stage_outcome::staged) return false;
  if (holds_already(staged.target, text)) {
    discard_staged(staged, false);
    return true;
  }
  const bool ok = put_in_place(staged);
  const int error = errno;
  discard_staged(staged, ok);
  errno = error;
  return ok;
}

}  // namespace vedrin
