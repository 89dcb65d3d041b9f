// Every diagnostic of the program is one line on the stream of the run's
// diagnostics (run_diagnostics.h):
//   nira: [file:line: ]level-word message
// The first error, and every fatal message, ends the run by throwing
// reporter::terminator, which only the entry function catches.
//
// An error or warning may be followed by note lines ("note: ..."), the way
// gcc and clang explain theirs: where the object was declared, what was
// allowed, what to change. Notes never stop the run and never count as
// errors; see vedrin/diagnostic_notes.h for attaching them to an error
// that is raised deeper down.
//
// Callers build the message first: message("English text") % args.
#ifndef VEDRIN_REPORTER_H
#define VEDRIN_REPORTER_H

#include <functional>
#include <iosfwd>
#include <string>

#include "vedrin/message_format.h"
#include "vedrin/source_position.h"

namespace vedrin {

class run_diagnostics;

class reporter {
 public:
  // Thrown to stop the run; carries nothing.
  struct terminator {};

  // Lines in the language of `diagnostics`, which must outlive the
  // reporter, on its stream.
  explicit reporter(const run_diagnostics& diagnostics);
  virtual ~reporter();

  void warning(const message_format& message);
  void warning(const std::string& file, int line, const message_format& message);
  [[noreturn]] void error(const message_format& message);
  [[noreturn]] void error(const std::string& file, int line, const message_format& message);
  [[noreturn]] void fatal(const message_format& message);
  [[noreturn]] void fatal(const std::string& file, int line, const message_format& message);
  [[noreturn]] void fatal_plain(const message_format& message);
  void note(const message_format& message);
  void note(const std::string& file, int line, const message_format& message);

 private:
  void write(const std::string* file, int line, const char* level, const message_format& message);

  const run_diagnostics& diagnostics_;
};

// Positioned forms: with a line number above 0 the position is printed,
// otherwise the message goes out without one. The line is in the language
// of the run's diagnostics.
[[noreturn]] void error_at(const run_diagnostics& diagnostics, const source_position& position,
                           const message_format& message);
void warning_at(const run_diagnostics& diagnostics, const source_position& position,
                const message_format& message);
[[noreturn]] void fatal_at(const run_diagnostics& diagnostics, const source_position& position,
                           const message_format& message);
void note_at(const run_diagnostics& diagnostics, const source_position& position,
             const message_format& message);

// Runs `notes`, swallowing whatever it throws.
void write_notes(const std::function<void()>& notes);

// The error line, then the note lines that `notes` writes (through note_at
// and the like), then the end of the run. Whatever goes wrong inside
// `notes` is swallowed: an explanation must never become a second error.
[[noreturn]] void error_at(const run_diagnostics& diagnostics, const source_position& position,
                           const message_format& message, const std::function<void()>& notes);
void warning_at(const run_diagnostics& diagnostics, const source_position& position,
                const message_format& message, const std::function<void()>& notes);

// The word at the head of every line: "nira", or the name of the other
// program built on the same base, which sets it once as it starts.
extern const char* program_name;

// A broken internal invariant (a parse-tree shape that cannot happen): never
// an input error. Reported by the entry function as "internal error".
struct internal_error {
  const char* where;
};
[[noreturn]] void fail_internal(const char* where);

}  // namespace vedrin

#endif
