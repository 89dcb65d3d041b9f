#include "vedrin/include_search.h"

#include <filesystem>

#include "vedrin/host_path.h"
#include "vedrin/input_file.h"

namespace vedrin {

namespace fs = std::filesystem;

namespace {

// A directory of the same name is no candidate: the search goes on, so a
// folder next to the including file cannot hide the file in a -I directory.
// A device is found, and then refused when it is opened.
bool is_candidate(const std::string& path) {
  const input_kind kind = kind_of_input(path);
  return kind == input_kind::file || kind == input_kind::device;
}

}  // namespace

std::string directory_of(const std::string& file_name) {
  return host_name(host_path(file_name).parent_path());
}

// A name with a root is taken as given: on Windows also one with a drive
// ("C:a.oil") or one under the root of the current drive ("\inc\a.oil"),
// neither of which is absolute there.
std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty() || host_path(name).has_root_path()) return name;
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
