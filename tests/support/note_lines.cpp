/*
 * Recognises note lines by their prefix, and filters a text by them in two ways. Both filters rest
 * on is_note_line(), which expects no line end: note_lines() gets such lines from getline(), while
 * without_notes() tests a stripped copy and appends the original, so kept lines stay byte for byte
 * the same.
 */
#include "support/note_lines.h"

#include <cctype>
#include <sstream>

#include "vedrin/message.h"

namespace nira_test {

namespace {

bool starts_with(const std::string& text, std::size_t at, const std::string& prefix) {
  return text.compare(at, prefix.size(), prefix) == 0;
}

// After "nira: " a position "FILE:LINE: " may come, then the level word.
bool level_is_note(const std::string& line, std::size_t at) {
  static const std::string english = "note: ";
  // The lines compared hold CP932 bytes, so the UTF-8 literal is converted, once for all calls.
  static const std::string japanese = vedrin::utf8_to_cp932("注記: ");
  return starts_with(line, at, english) || starts_with(line, at, japanese);
}

}  // namespace

bool is_note_line(const std::string& line) {
  const std::string head = "nira: ";
  if (!starts_with(line, 0, head)) return false;
  if (level_is_note(line, head.size())) return true;
  // "FILE:LINE: ": the first ": " preceded by digits and a colon.
  for (std::size_t colon = line.find(": ", head.size()); colon != std::string::npos;
       colon = line.find(": ", colon + 1)) {
    // Walks back over the digits before the colon: in "nira: a.oil:12: note: x" it stops at the 1,
    // and the ':' before it confirms a position.
    std::size_t digits = colon;
    while (digits > head.size() && std::isdigit(static_cast<unsigned char>(line[digits - 1]))) {
      --digits;
    }
    if (digits < colon && digits > head.size() && line[digits - 1] == ':') {
      // The first position found decides, so a later ":3: note: " inside an error's text does not
      // make it a note.
      return level_is_note(line, colon + 2);
    }
  }
  return false;
}

std::string without_notes(const std::string& text) {
  std::string kept;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(at, end - at);
    const std::string bare = !line.empty() && line.back() == '\n' ? line.substr(0, line.size() - 1) : line;
    if (!is_note_line(bare)) kept += line;
    at = end;
  }
  return kept;
}

std::vector<std::string> note_lines(const std::string& text) {
  std::vector<std::string> notes;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (is_note_line(line)) notes.push_back(line);
  }
  return notes;
}

}  // namespace nira_test
