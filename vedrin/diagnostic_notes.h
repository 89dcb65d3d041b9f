// Notes for an error that is raised deeper down than its explanation is
// known. A value rule knows only the text it refused; the attribute, its
// object and the values it allows are known where the rule was called. The
// error line is written where it is raised, and the terminator carries the
// run's end up through with_notes(), which writes the notes right after
// that line and lets the run go on ending. Nested scopes add their notes
// innermost first, the order in which gcc explains.
//
// Keep a scope tight around the one check it explains: any error inside
// it gets its notes.
#ifndef VEDRIN_DIAGNOSTIC_NOTES_H
#define VEDRIN_DIAGNOSTIC_NOTES_H

#include <cstddef>
#include <functional>
#include <string>

#include "vedrin/reporter.h"

namespace vedrin {

template <class Check>
auto with_notes(Check&& check, const std::function<void()>& notes) -> decltype(check()) {
  try {
    return check();
  } catch (const reporter::terminator&) {
    write_notes(notes);
    throw;
  }
}

// Input text as a note may quote it: its first line only, and at most
// `limit` bytes of it, so a note never spans lines or runs across the
// screen however long the text in the input is. A text cut either way
// ends in "...", so the note never passes a piece for the whole.
std::string quote_for_note(const std::string& text, std::size_t limit = 64);

// A file or folder name as a note quotes it: as diagnostics show names
// (console_name, host_text.h), then cut like any quoted text.
std::string quote_name_for_note(const std::string& name, std::size_t limit = 128);

}  // namespace vedrin

#endif
