#include "vedrin/file_guard.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "vedrin/folder_lock.h"
#include "vedrin/host_path.h"
#include "vedrin/host_text.h"
#include "vedrin/interrupt_cleanup.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {
// A run writes eight module files and a database; room for them is taken
// when the guard begins, so that staging a file never has to grow the list
// after its temporary file exists.
const std::size_t usual_set_size = 16;
}  // namespace

file_guard::file_guard() {
  entries_.reserve(usual_set_size);
  made_folders_.reserve(1);  // -n names one folder
}

// Allocates nothing: it also runs while an out-of-memory error unwinds.
// Removing a folder removes only an empty one, so a folder that another
// run has begun to fill, or that holds files this guard has put in place,
// stays.
file_guard::~file_guard() {
  for (entry& e : entries_) discard_staged(e.file, e.in_place);
  for (const made& m : made_folders_) {
    if (!committed_) {
      std::error_code ignored;
      std::filesystem::remove(m.folder, ignored);
    }
    release_on_interrupt(m.held);
  }
}

void file_guard::made_folder(const std::string& folder) {
  made_folders_.push_back(made{host_path(folder), -1});
  made_folders_.back().held = hold_folder_on_interrupt(folder);
}

stage_outcome file_guard::stage(const std::string& path, const std::string& text) {
  // The entry exists before the temporary file does: should the list fail
  // to grow, there is no file yet to lose track of.
  entries_.emplace_back();
  const stage_outcome outcome = stage_file(path, text, entries_.back().file);
  if (outcome != stage_outcome::staged) entries_.pop_back();
  return outcome;
}

#ifndef _WIN32

namespace {

std::string bytes_of(const std::string& path) {
  std::ifstream file(host_path(path), std::ios::binary);
  file.exceptions(std::ios::badbit);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool same_bytes(const staged_file& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(host_path(file.target), ec)) return false;
  return bytes_of(file.target) == bytes_of(file.temporary);
}

}  // namespace

// Runs that write one configuration into one folder at once (make -j with
// the set named by several targets) find the set already there, written
// by the first of them: its files then keep their bytes and only take this
// run's time, as a build tool expects of a file just made, and the run
// need not wait for the folder's lock. A set that differs in any file is
// renamed into place as a whole. Another run may rename its own set in
// while the files are compared; then its whole set stands there, as it
// would had it come after this one.
bool file_guard::already_in_place() {
  for (const entry& e : entries_) {
    if (!same_bytes(e.file)) return false;
  }
  for (const entry& e : entries_) {
    if (utimensat(AT_FDCWD, e.file.target.c_str(), nullptr, 0) != 0) return false;
  }
  return true;
}

#else

// On Windows every set is renamed into place.
bool file_guard::already_in_place() { return false; }

#endif

void file_guard::commit(const run_diagnostics& diagnostics) {
  if (already_in_place()) {
    committed_ = true;
    return;
  }
  std::vector<std::string> targets;
  for (const entry& e : entries_) targets.push_back(e.file.target);
  const folder_locks locks(targets);
  const std::string* refused = nullptr;
  {
    const interrupts_deferred deferred;
    for (entry& e : entries_) {
      e.in_place = put_in_place(e.file);
      if (!e.in_place) {
        refused = &e.file.path;
        break;
      }
    }
  }
  if (refused)
    reporter(diagnostics).error(message("cannot create file `%1%'") % console_name(*refused));
  committed_ = true;
}

}  // namespace vedrin
