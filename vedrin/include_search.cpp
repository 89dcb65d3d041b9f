#include "vedrin/include_search.h"

#include <filesystem>

#include "vedrin/front_end_settings.h"
#include "vedrin/host_path.h"
#include "vedrin/input_file.h"
#include "vedrin/own_text.h"

namespace vedrin {

namespace fs = std::filesystem;

namespace {

// A directory of the same name is no candidate: the search goes on, so a
// folder next to the including file cannot hide the file in a -I directory.
// A device is found, and then refused when it is opened. The run's own
// implementation.oil is found whether or not it could be saved: the run
// reads its text from memory.
bool is_candidate(const std::string& path, const own_texts& own, include_search_result& result) {
  result.own_text = own.text_of(path);
  if (result.own_text) return true;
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

namespace {

// One pass over the candidates for `name`, appended to `result`.
bool search(const std::string& name, bool quoted, const std::vector<std::string>& including_files,
            const std::vector<std::string>& include_directories, const own_texts& own,
            include_search_result& result) {
  auto tried = [&](const std::string& candidate) {
    result.path = candidate;
    result.tried.push_back(candidate);
    result.found = is_candidate(candidate, own, result);
    return result.found;
  };
  if (quoted) {
    for (const std::string& file : including_files) {
      if (tried(join_path(directory_of(file), name))) return true;
    }
  }
  if (tried(name)) return true;
  for (const std::string& directory : include_directories) {
    if (tried(join_path(directory, name))) return true;
  }
  return false;
}

#ifndef _WIN32

// Each backslash of `name` as '/', except the second byte of a Shift-JIS
// character, which may be 0x5C.
std::string with_slashes(std::string name, bool shift_jis) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (shift_jis && is_sjis_lead_byte(static_cast<unsigned char>(name[i]))) {
      ++i;
    } else if (name[i] == '\\') {
      name[i] = '/';
    }
  }
  return name;
}

#endif

}  // namespace

// A configuration written on Windows may name "parts\common.oil"; Windows
// reads the backslash as a separator, POSIX hosts as a character of the
// name. There, a name with a backslash that names no file as written is
// looked for once more with '/' for each backslash, so the same files
// build on both hosts. A file named as written still wins, and when both
// passes fail the error names the last candidate as written.
include_search_result find_include(const std::string& name, bool quoted,
                                   const std::vector<std::string>& including_files,
                                   const std::vector<std::string>& include_directories,
                                   const own_texts& own, bool shift_jis) {
  include_search_result result;
  if (search(name, quoted, including_files, include_directories, own, result)) return result;
#ifndef _WIN32
  const std::string slashed = with_slashes(name, shift_jis);
  if (slashed != name) {
    const std::string as_written = result.path;
    if (search(slashed, quoted, including_files, include_directories, own, result)) return result;
    result.path = as_written;
  }
#else
  (void)shift_jis;  // Windows takes '\\' as a separator already
#endif
  return result;
}

}  // namespace vedrin
