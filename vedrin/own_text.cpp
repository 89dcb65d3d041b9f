/*
 * Keeps written texts in a list keyed by resolved directory and file name, and finds them again by
 * comparing names first and directory identity second.
 */
#include "vedrin/own_text.h"

#include <filesystem>
#include <system_error>

#include "vedrin/file_save.h"
#include "vedrin/host_path.h"

namespace fs = std::filesystem;

namespace vedrin {

namespace {

// The directory and the name within it that a save of `path` writes.
void split(const std::string& path, fs::path& directory, fs::path& name) {
  const fs::path target = host_path(saved_target(path));
  directory = target.parent_path();
  // A bare "implementation.oil" has no parent path; "." gives fs::equivalent a real directory to
  // compare.
  if (directory.empty()) directory = ".";
  name = target.filename();
}

}  // namespace

void own_texts::remember(const std::string& path, std::string text) {
  std::error_code ec;
  own_file file;
  split(path, file.directory, file.name);
  file.directory = fs::absolute(file.directory, ec);
  if (ec) return;
  file.text = std::move(text);
  files_.push_back(std::move(file));
}

const std::string* own_texts::text_of(const std::string& path) const {
  if (files_.empty()) return nullptr;
  fs::path directory, name;
  split(path, directory, name);
  for (const own_file& file : files_) {
    std::error_code ec;
    // A directory that cannot be examined counts as no match. The returned pointer refers into
    // files_, so a later remember() may invalidate it.
    if (name == file.name && fs::equivalent(directory, file.directory, ec) && !ec) return &file.text;
  }
  return nullptr;
}

}  // namespace vedrin
