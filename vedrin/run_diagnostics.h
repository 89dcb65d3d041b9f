// What one run's console texts depend on: their language (-lj), and the
// out-of-memory line made in advance in that language. A run makes one as
// it starts; while it lives it is the one that lookup() and the reporter
// read, and when it ends the one it replaced is back. So a run never
// inherits the language an earlier run chose, whether that run ended
// normally or stopped half-way, and nothing has to be reset between runs.
//
// The texts are asked for from about two hundred places deep in the model
// and the modules, by message(), error_at() and note_at(); those read the
// run's diagnostics through current_diagnostics() below instead of taking
// them as an argument. Outside every run (unit tests of one function, the
// start of main) the texts are English. (The lint switches are no part of
// it: every lint check is handed them in the run's context.)
#ifndef VEDRIN_RUN_DIAGNOSTICS_H
#define VEDRIN_RUN_DIAGNOSTICS_H

#include <string>
#include <unordered_map>

namespace vedrin {

class run_diagnostics {
 public:
  // English; installed at once.
  run_diagnostics();
  // REQUIRES: the newest one alive (they end in the reverse order they began).
  ~run_diagnostics();
  run_diagnostics(const run_diagnostics&) = delete;
  run_diagnostics& operator=(const run_diagnostics&) = delete;

  // -lj: every text from here on in Japanese, the out-of-memory line too.
  // REQUIRES: the newest one alive.
  void select_japanese();
  // 0 for English, 1 for Japanese.
  int language() const { return language_; }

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

  int language_ = 0;
  char out_of_memory_line_[256];
  mutable std::unordered_map<const char*, found_translation> found_;
  run_diagnostics* replaced_;
};

// The diagnostics of the run in progress (the newest alive), or null.
run_diagnostics* current_diagnostics();

}  // namespace vedrin

#endif
