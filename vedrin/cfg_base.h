// The save of a generated file's whole text, the one place generated text
// reaches the disk, and the include guard a header's name gives.
#ifndef VEDRIN_CFG_BASE_H
#define VEDRIN_CFG_BASE_H

#include <string>

namespace vedrin {

class file_guard;
class run_diagnostics;

// Saves `text` as the file `path` at once. A failed open, write or flush,
// or a directory, FIFO or device where the file goes, reports "cannot
// create file `%1%'" (ends the run); a failed allocation of the C library
// throws std::bad_alloc.
void save_generated_file(const run_diagnostics& diagnostics, const std::string& path,
                         const std::string& text);

// The same as part of the set of `set`: the file is put in place at its
// commit.
void save_generated_file(const run_diagnostics& diagnostics, file_guard& set,
                         const std::string& path, const std::string& text);

// The include guard derived from a file name: letters and digits upper-cased,
// punctuation and blanks as '_', any other byte as 'x' and its hex value.
std::string include_guard(const std::string& file_name);

}  // namespace vedrin

#endif
