// Expands an OIL input file into its source_text: joins continued lines,
// removes comments, follows #include along the include path and passes
// every other line through with its true position.
//
// Lines that begin with '#' in the first column and are no #include are
// dropped (they still count for the line numbers); a line of the form
// "# %8d name" sets the position of the lines after it.
#ifndef VEDRIN_PREPROCESSOR_H
#define VEDRIN_PREPROCESSOR_H

#include <memory>
#include <string>

#include "vedrin/source_text.h"

namespace vedrin {

class run_diagnostics;
struct run_context;
struct front_end_settings;
struct lint_settings;
class own_texts;

class preprocessor {
 public:
  // Reads with the run's front-end settings (-I, -sjis) and lint switches;
  // a file the run has written itself (its own texts) is read from memory
  // instead of the disk. REQUIRES: `context` outlives the preprocessor.
  explicit preprocessor(const run_context& context);
  virtual ~preprocessor();
  preprocessor(const preprocessor&) = delete;
  preprocessor& operator=(const preprocessor&) = delete;

  // False for an empty name; reports "cannot open file `%1%'" when the
  // file cannot be opened.
  bool open(const std::string& file_name);
  void close();

  // Reads the whole expanded input into a source_text.
  source_text collect();

  struct impl;

 protected:
  // Prepares the line just read: joins continuations, removes comments,
  // recognises a directive and follows #include. False only when the
  // input ends while an include is followed.
  virtual bool process_line();
  // A directive other than #include; `position` is the first non-blank
  // character after the '#'. The line passes on unchanged.
  virtual bool on_directive(const std::string& line, std::size_t position);
  // Rewrites "%:" into " #" and "??=" into "  #" at `position` of a scratch
  // copy of the line; answers the character then at `position`.
  virtual int directive_mark(std::string& line, std::size_t position);

 private:
  bool read_logical_line();
  bool handle_include(const std::string& line, std::size_t argument);

  const front_end_settings& settings_;
  const own_texts& own_;
  const lint_settings& lint_;
  const run_diagnostics& diagnostics_;
  std::unique_ptr<impl> pimpl_;
};

}  // namespace vedrin

#endif
