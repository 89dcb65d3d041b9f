// A generated text is whole in memory before the disk is touched, and
// reaches it through a temporary file renamed into place: a run that dies
// half-way never leaves a truncated file under the final name, and any
// failure on the way is reported instead of passing silently. Under a file
// guard the rename waits until the guard's whole set is written.
#include "vedrin/cfg_base.h"

#include <cerrno>
#include <new>


#include "vedrin/file_guard.h"
#include "vedrin/file_save.h"
#include "vedrin/number_text.h"
#include "vedrin/output_notes.h"

namespace vedrin {

namespace {

void check_saved(const run_diagnostics& diagnostics, bool saved, const std::string& path) {
  // The C library's own allocation (a FILE) can fail too: that is the
  // run's out of memory, not a file that cannot be made.
  if (!saved && errno == ENOMEM) throw std::bad_alloc();
  if (!saved) report_cannot_create(diagnostics, path);
}

}  // namespace

void save_generated_file(const run_diagnostics& diagnostics, const std::string& path,
                         const std::string& text) {
  check_saved(diagnostics, save_file(path, text), path);
}

void save_generated_file(const run_diagnostics& diagnostics, file_guard& set,
                         const std::string& path, const std::string& text) {
  check_saved(diagnostics, set.stage(path, text) == stage_outcome::staged, path);
}

std::string include_guard(const std::string& file_name) {
  std::string guard;
  for (char c : file_name) {
    const unsigned byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z')) {
      guard += static_cast<char>(byte - 'a' + 'A');
    } else if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
      guard += c;
    } else if (byte == ' ' || (byte > ' ' && byte < 0x7f)) {
      guard += '_';  // a blank or punctuation: every other printable ASCII byte
    } else {
      guard += 'x';
      append_hex_digits(guard, byte, 1, letter_case::lower);
    }
  }
  return guard;
}

}  // namespace vedrin
