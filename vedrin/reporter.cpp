#include "vedrin/reporter.h"

#include <cstring>
#include <new>
#include <ostream>

#include "vedrin/cp932_quote.h"
#include "vedrin/host_text.h"
#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

const char* program_name = "nira";

reporter::reporter(const run_diagnostics& diagnostics) : diagnostics_(diagnostics) {}
reporter::~reporter() = default;

// The line is put together in one string and handed over whole: a
// unit-buffered stream (the standard error on Windows) makes a system call
// for every piece it is given (a run with thousands of warnings spent most
// of its time there). No stream formats its pieces: a run with thousands of
// lint warnings spent most of the rest setting streams up.
void reporter::write(const std::string* file, int line, const char* level,
                     const message_format& message) {
  std::string text;
  text.reserve(160);
  text += program_name;
  text += ": ";
  const std::size_t quoted_start = text.size();
  if (file) {
    text += console_name(*file);
    text += ':';
    append_integer(text, line);
    text += ": ";
  }
  if (level) text += lookup(diagnostics_, level);
  message.append_to(text, &diagnostics_);
  // The file name and the message may quote input bytes; the console gets
  // CP932 only.
  escape_non_cp932(text, quoted_start);
  text += '\n';
  // When the line reaches the host is the stream's matter: the process's
  // standard error holds its lines on POSIX hosts (host_console.h).
  diagnostics_.stream().write(text.data(), static_cast<std::streamsize>(text.size()));
}

void reporter::warning(const message_format& message) {
  write(nullptr, 0, "warning: ", message);
}
void reporter::warning(const std::string& file, int line, const message_format& message) {
  write(&file, line, "warning: ", message);
}
void reporter::error(const message_format& message) {
  write(nullptr, 0, "error: ", message);
  throw terminator();
}
void reporter::error(const std::string& file, int line, const message_format& message) {
  write(&file, line, "error: ", message);
  throw terminator();
}
void reporter::fatal(const message_format& message) {
  write(nullptr, 0, "fatal error: ", message);
  throw terminator();
}
void reporter::fatal(const std::string& file, int line, const message_format& message) {
  write(&file, line, "fatal error: ", message);
  throw terminator();
}
void reporter::fatal_plain(const message_format& message) {
  write(nullptr, 0, nullptr, message);
  throw terminator();
}

void reporter::note(const message_format& message) { write(nullptr, 0, "note: ", message); }
void reporter::note(const std::string& file, int line, const message_format& message) {
  write(&file, line, "note: ", message);
}

void error_at(const run_diagnostics& diagnostics, const source_position& position,
              const message_format& message) {
  reporter out(diagnostics);
  if (position.line() > 0) out.error(position.file(), position.line(), message);
  out.error(message);
}
void warning_at(const run_diagnostics& diagnostics, const source_position& position,
                const message_format& message) {
  reporter out(diagnostics);
  if (position.line() > 0) {
    out.warning(position.file(), position.line(), message);
  } else {
    out.warning(message);
  }
}
void fatal_at(const run_diagnostics& diagnostics, const source_position& position,
              const message_format& message) {
  reporter out(diagnostics);
  if (position.line() > 0) out.fatal(position.file(), position.line(), message);
  out.fatal(message);
}
void note_at(const run_diagnostics& diagnostics, const source_position& position,
             const message_format& message) {
  reporter out(diagnostics);
  if (position.line() > 0) {
    out.note(position.file(), position.line(), message);
  } else {
    out.note(message);
  }
}

void write_notes(const std::function<void()>& notes) {
  try {
    if (notes) notes();
  } catch (...) {
  }
}

void error_at(const run_diagnostics& diagnostics, const source_position& position,
              const message_format& message, const std::function<void()>& notes) {
  try {
    error_at(diagnostics, position, message);
  } catch (const reporter::terminator&) {
    write_notes(notes);
    throw;
  }
}

void warning_at(const run_diagnostics& diagnostics, const source_position& position,
                const message_format& message, const std::function<void()>& notes) {
  warning_at(diagnostics, position, message);
  write_notes(notes);
}

void fail_internal(const char* where) { throw internal_error{where}; }

}  // namespace vedrin
