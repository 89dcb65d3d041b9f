// What one run's console texts depend on: their language (-lj), the
// modules' own texts, the translations found so far, and the out-of-memory
// line made in advance in the language. The run makes one as it starts (it
// is part of its run_context) and hands it down: every error_at, note_at
// and reporter, and every lookup() of a word that goes into a message, is
// given it as an argument. A message itself (message("...") % args) needs
// none: it keeps its English text until the reporter writes it in the
// language of the diagnostics it was given (vedrin/message_format.h). So a
// run never inherits the language of an earlier run, and nothing has to be
// reset between runs. (The lint switches are no part of it: every lint
// check is handed them in the run's context.)
//
// It also holds the stream its lines go to, which whoever starts the run
// chooses: the standard error for the program, a buffer of their own for
// in-process callers (tests, fuzz targets). A step that must hide or hold
// back what it says (a replay of a failed match, a build that speaks only
// once its input has been read) makes diagnostics of its own on its own
// buffer, in the language of the run's; no stream is ever swapped.
#ifndef VEDRIN_RUN_DIAGNOSTICS_H
#define VEDRIN_RUN_DIAGNOSTICS_H

#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "vedrin/message.h"

namespace vedrin {

class run_diagnostics {
 public:
  // English, with no module texts, on the standard error.
  run_diagnostics();
  // The same, on `stream`, which must outlive every line written to it.
  explicit run_diagnostics(std::ostream& stream);
  // The language and module texts of `like` (its translations are found
  // again), on `stream`.
  run_diagnostics(const run_diagnostics& like, std::ostream& stream);
  run_diagnostics(const run_diagnostics&) = delete;
  run_diagnostics& operator=(const run_diagnostics&) = delete;

  // -lj: every text from here on in Japanese, the out-of-memory line too.
  void select_japanese();
  // 0 for English, 1 for Japanese.
  int language() const { return language_; }

  // Where every line written through these diagnostics goes.
  std::ostream& stream() const { return *stream_; }

  // The program's modules' own texts, searched in this order before the
  // base's catalog (a module's text wins): the program hands them over as
  // its run starts.
  void use_module_texts(std::vector<message_table> tables);
  const std::vector<message_table>& module_texts() const { return module_texts_; }

  // "nira: fatal error: out of memory" in the language, ready to be written
  // when no allocation can be counted on.
  const char* out_of_memory_line() const { return out_of_memory_line_; }

  // The Japanese answers of lookup() found so far, by the address of the
  // English text; the entry keeps the text, as an address may later hold
  // another one made at run time.
  struct found_translation {
    std::string english;
    const char* answer = nullptr;
  };
  // A cache: filled by every lookup, even through a const run_diagnostics.
  std::unordered_map<const char*, found_translation>& found_translations() const { return found_; }

 private:
  void prepare_out_of_memory_line();

  std::ostream* stream_;
  int language_ = 0;
  std::vector<message_table> module_texts_;
  char out_of_memory_line_[256];
  mutable std::unordered_map<const char*, found_translation> found_;
};

}  // namespace vedrin

#endif
