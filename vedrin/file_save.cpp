// While a temporary file exists it is held for the interrupt cleanup, so a
// run stopped by a signal leaves none behind; one killed outright (SIGKILL,
// a power cut) leaves a ".<name>.<process>.<n>.tmp" that no run ever reads,
// renames or reuses.
#include "vedrin/file_save.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#ifndef _WIN32
#include <unistd.h>
#else
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#endif

#include "vedrin/host_path.h"
#include "vedrin/interrupt_cleanup.h"

namespace fs = std::filesystem;

namespace vedrin {

namespace {

// Writes `text` to an already opened file and closes it; false when any
// byte did not reach the file.
bool write_and_close(std::FILE* file, const std::string& text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  ok = !std::ferror(file) && ok;
  return std::fclose(file) == 0 && ok;
}

// The slot of a temporary file, released however the save ends.
class held_slot {
 public:
  held_slot() = default;
  ~held_slot() { release_on_interrupt(slot_); }
  held_slot(const held_slot&) = delete;
  held_slot& operator=(const held_slot&) = delete;
  void hold(const std::string& path) {
    release_on_interrupt(slot_);
    slot_ = hold_on_interrupt(path, held_file::temporary);
  }

 private:
  int slot_ = -1;
};

// Creates `path` for writing, as a text file in the host's line ends, and
// fails when it exists, so an existing file is never reused. fopen()'s "x"
// mode would say the same, but Windows' own C library does not know it.
std::FILE* create_new_file(const std::string& path) {
#ifdef _WIN32
  const int descriptor = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT, _S_IREAD | _S_IWRITE);
  std::FILE* file = descriptor < 0 ? nullptr : _fdopen(descriptor, "w");
  if (descriptor >= 0 && !file) _close(descriptor);
#else
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
  if (descriptor >= 0 && !file) close(descriptor);
#endif
  if (descriptor >= 0 && !file) std::remove(path.c_str());
  return file;
}

// Creates a temporary file that did not exist before in the directory of
// `target` and sets `temporary` to its path; null when none could be made.
// The process number in the name keeps runs in one folder apart; the
// serial keeps this run's own files apart. The name is held before the
// file exists, so no instant of its life escapes the interrupt cleanup.
std::FILE* open_temporary(const fs::path& target, fs::path& temporary, held_slot& held) {
  static unsigned serial = 0;
  const fs::path directory = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    name << '.' << host_name(target.filename()) << '.' << getpid() << '.' << ++serial << ".tmp";
    temporary = directory / host_path(name.str());
    held.hold(host_name(temporary));
    if (std::FILE* file = create_new_file(host_name(temporary))) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

// Devices and pipes cannot be replaced by a rename; they are written in place.
bool needs_direct_write(const fs::path& target, std::ios_base::openmode mode) {
  if (mode & (std::ios_base::app | std::ios_base::in)) return true;
  std::error_code ec;
  fs::file_status status = fs::status(target, ec);
  return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

bool write_direct(const std::string& path, const std::string& text, std::ios_base::openmode mode) {
  std::ofstream file(path, mode | std::ios_base::out);
  if (!file) return false;
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.flush();
  file.close();
  return !file.fail();
}

bool write_by_rename(const std::string& path, const fs::path& target, const std::string& text,
                     before_rename_hook before_rename) {
  held_slot held;
  fs::path temporary;
  std::FILE* file = open_temporary(target, temporary, held);
  if (!file) return false;
  const file_identity identity = identity_of(file);
  bool ok = write_and_close(file, text);
  std::error_code ec;
  if (ok) {
    // The new file is named to the guard before it takes the name, so there
    // is no instant at which it is in place but unknown.
    if (before_rename) before_rename(path, identity);
    fs::rename(temporary, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

}  // namespace

std::string saved_target(const std::string& path) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(host_path(path), ec))) {
    fs::path resolved = fs::canonical(host_path(path), ec);
    if (!ec) return host_name(resolved);
  }
  return path;
}

bool save_file(const std::string& path, const std::string& text, std::ios_base::openmode mode,
               before_rename_hook before_rename) {
  const fs::path target = host_path(saved_target(path));
  if (needs_direct_write(target, mode)) return write_direct(path, text, mode);
  return write_by_rename(path, target, text, before_rename);
}

}  // namespace vedrin
