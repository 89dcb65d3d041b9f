// The guard of the module loop: when generation stops on a diagnostic or
// any other exception, the files of that loop are removed, so a failed run
// never leaves a mix of new and missing outputs behind.
#include "vedrin/file_guard.h"

#include <exception>
#include <filesystem>

#include "vedrin/host_path.h"
#include "vedrin/interrupt_cleanup.h"

namespace vedrin {

namespace {
// The guard whose list the writers fill; guards nest, the innermost wins.
file_guard* active = nullptr;
}  // namespace

file_guard::file_guard() : previous_(active), uncaught_at_start_(std::uncaught_exceptions()) {
  active = this;
}

file_guard::~file_guard() {
  const bool failed = std::uncaught_exceptions() > uncaught_at_start_;
  for (const entry& e : entries_) {
    if (failed) {
      // Missing or locked files are skipped; a directory standing where an
      // output should have gone is the user's and stays.
      std::error_code ignored;
      const bool in_the_way = std::filesystem::is_directory(std::filesystem::symlink_status(host_path(e.path), ignored));
      const bool replaced = e.saved.known && identity_of(e.path.c_str()) != e.saved;
      if (!in_the_way && !replaced) std::filesystem::remove(host_path(e.path), ignored);
    }
    release_on_interrupt(e.held);
  }
  active = previous_;
}

void file_guard::register_path(const std::string& path) {
  if (active) active->entries_.push_back(entry{path, {}, -1});
}

void file_guard::claim(const std::string& path, const file_identity& identity) {
  if (!active) return;
  std::vector<entry>& entries = active->entries_;
  auto it = entries.rbegin();
  while (it != entries.rend() && it->path != path) ++it;
  if (it == entries.rend()) {
    entries.push_back(entry{path, {}, -1});
    it = entries.rbegin();
  }
  release_on_interrupt(it->held);
  it->held = -1;
  it->saved = identity;
  it->held = hold_on_interrupt(path, held_file::saved, identity);
}

}  // namespace vedrin
