// The guard of the module loop: when generation stops on a diagnostic or
// any other exception, the files of that loop are removed, so a failed run
// never leaves a mix of new and missing outputs behind.
#include "vedrin/file_guard.h"

#include <exception>
#include <filesystem>

namespace vedrin {

namespace {
// The guard whose list the writers fill; guards nest, the innermost wins.
file_guard* active = nullptr;
}  // namespace

file_guard::file_guard() : previous_(active), uncaught_at_start_(std::uncaught_exceptions()) {
  active = this;
}

file_guard::~file_guard() {
  if (std::uncaught_exceptions() > uncaught_at_start_) {
    for (const std::string& path : paths_) {
      // Missing or locked files are skipped; a directory standing where an
      // output should have gone is the user's and stays.
      std::error_code ignored;
      if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored))) continue;
      std::filesystem::remove(path, ignored);
    }
  }
  active = previous_;
}

void file_guard::register_path(const std::string& path) {
  if (active) active->paths_.push_back(path);
}

}  // namespace vedrin
