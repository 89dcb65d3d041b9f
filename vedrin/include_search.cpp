#include "vedrin/include_search.h"

#include <filesystem>

namespace vedrin {

namespace fs = std::filesystem;

namespace {

// A directory of the same name is no candidate: the search goes on, so a
// folder next to the including file cannot hide the file in a -I directory.
bool is_candidate(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

}  // namespace

std::string directory_of(const std::string& file_name) {
  return fs::path(file_name).parent_path().string();
}

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty() || fs::path(name).is_absolute()) return name;
  return directory + "/" + name;
}

include_search_result find_include(const std::string& name, bool quoted,
                                   const std::vector<std::string>& including_files,
                                   const std::vector<std::string>& include_directories) {
  include_search_result result;
  auto tried = [&](const std::string& candidate) {
    result.path = candidate;
    result.tried.push_back(candidate);
    result.found = is_candidate(candidate);
    return result.found;
  };
  if (quoted) {
    for (const std::string& file : including_files) {
      if (tried(join_path(directory_of(file), name))) return result;
    }
  }
  if (tried(name)) return result;
  for (const std::string& directory : include_directories) {
    if (tried(join_path(directory, name))) return result;
  }
  return result;
}

}  // namespace vedrin
