#include "vedrin/input_encoding.h"

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {

unsigned char byte_at(const char* text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// A configuration begins with ASCII text (a comment, `#include', a name).
// Without a byte order mark, UTF-16 shows in its first two characters: a
// NUL beside each of them, after it (little-endian) or before it
// (big-endian). A NUL in a line of ASCII text is no sign of it by itself.
bool is_utf16(const char* text, std::size_t size) {
  if (size < 2) return false;
  const unsigned char first = byte_at(text, 0);
  const unsigned char second = byte_at(text, 1);
  if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF)) return true;
  if (size < 4) return false;
  bool little = true;
  bool big = true;
  for (std::size_t i = 0; i < 4; i += 2) {
    const bool low_nul = byte_at(text, i) == 0;
    const bool high_nul = byte_at(text, i + 1) == 0;
    little = little && !low_nul && high_nul;
    big = big && low_nul && !high_nul;
  }
  return little || big;
}

}  // namespace

std::size_t skip_encoding_mark(const run_diagnostics& diagnostics, const char* text,
                               std::size_t size, const source_position& first_line) {
  if (size >= 3 && byte_at(text, 0) == 0xEF && byte_at(text, 1) == 0xBB && byte_at(text, 2) == 0xBF) {
    return 3;
  }
  if (is_utf16(text, size)) {
    error_at(diagnostics, first_line, message("the file is saved as UTF-16 text"), [&] {
      note_at(diagnostics, first_line,
              message("nira reads ASCII and Shift-JIS text: save the file as ASCII or "
                      "Shift-JIS (CP932)"));
    });
  }
  return 0;
}

}  // namespace vedrin
