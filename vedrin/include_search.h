// Where an #include finds its file. A name in double quotes is looked for
// next to the including file, then next to each file that includes it, out
// to the main input file; after that, and at once for a name in angle
// brackets, the name itself (relative to the working directory) and then
// each -I directory in command-line order. The first candidate that exists
// as a file wins.
#ifndef VEDRIN_INCLUDE_SEARCH_H
#define VEDRIN_INCLUDE_SEARCH_H

#include <string>
#include <vector>

namespace vedrin {

class own_texts;

struct include_search_result {
  bool found = false;
  std::string path;                // the winner, or the last candidate tried
  std::vector<std::string> tried;  // every candidate, in the order tried
  // The run's own text of the winner, or null for a file on disk: whoever
  // opens the winner takes it from here rather than asking the file
  // system again.
  const std::string* own_text = nullptr;
};

// `including_files`: the current file first, then the suspended ones from
// the most recently suspended to the main input file. On POSIX hosts a
// name with a backslash that is found nowhere is looked for once more with
// '/' for each backslash (not inside a Shift-JIS character when
// `shift_jis`); `tried` then holds both passes, `path` the last candidate
// as written. A file of `own` (the run's own implementation.oil) exists
// whether or not it could be saved.
include_search_result find_include(const std::string& name, bool quoted,
                                   const std::vector<std::string>& including_files,
                                   const std::vector<std::string>& include_directories,
                                   const own_texts& own, bool shift_jis);

// The directory part of a file name as opened ("" for a plain name).
std::string directory_of(const std::string& file_name);

// A directory and a name joined with '/' (Windows takes it as well as '\\');
// the plain name for an empty directory or a name with a root.
std::string join_path(const std::string& directory, const std::string& name);

}  // namespace vedrin

#endif
