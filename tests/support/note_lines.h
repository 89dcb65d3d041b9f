// Note lines ("nira: [FILE:LINE: ]note: TEXT", "注記: " with -lj) follow
// the error or warning they explain. Tests that pin the lines a check is
// specified to print read standard error without them; the notes have
// tests of their own.
#ifndef NIRA_TESTS_SUPPORT_NOTE_LINES_H
#define NIRA_TESTS_SUPPORT_NOTE_LINES_H

#include <string>
#include <vector>

namespace nira_test {

// True for a note line, English or Japanese (CP932), without its line end.
bool is_note_line(const std::string& line);

// `text` with every note line (and its line end) left out.
std::string without_notes(const std::string& text);

// The note lines of `text`, in order, without line ends.
std::vector<std::string> note_lines(const std::string& text);

}  // namespace nira_test

#endif
