// A character iterator over a source_text: designates one character of one
// line, moves to the first character of the next line after the last one,
// and gives the position of the line it designates.
#ifndef VEDRIN_TEXT_ITERATOR_H
#define VEDRIN_TEXT_ITERATOR_H

#include <cstddef>
#include <string_view>

#include "vedrin/source_text.h"

namespace vedrin {
namespace syntax {

class text_iterator {
 public:
  text_iterator() = default;
  // The start (or, with at_end, the end) of `text`.
  text_iterator(const source_text& text, bool at_end);

  // REQUIRES: not at the end.
  char operator*() const { return line_->text[column_]; }
  // The lexer moves once per character, so the step within a line is
  // inline; only the step to the next line is not.
  text_iterator& operator++() {
    if (++column_ >= line_->text.size()) next_line();
    return *this;
  }
  bool operator==(const text_iterator& other) const {
    return line_ == other.line_ && column_ == other.column_;
  }
  bool operator!=(const text_iterator& other) const { return !(*this == other); }

  const source_position& position() const {
    if (line_ != end_) return line_->position;
    return position_at_end();
  }
  std::size_t column() const { return column_; }

  // The text of the line designated, for a lexer that reads a run of
  // characters at once. REQUIRES: not at the end.
  std::string_view line_text() const { return line_->text; }
  // `n` steps within the line at once (the last may move to the next line).
  // REQUIRES: column() + n <= line_text().size().
  void advance_in_line(std::size_t n) {
    column_ += n;
    if (column_ >= line_->text.size()) next_line();
  }

 private:
  void next_line();
  void skip_empty_lines();
  const source_position& position_at_end() const;

  const source_text* text_ = nullptr;
  // The line designated and the end of the lines: the lexer asks for the
  // line of every character, so it is held rather than found by number.
  const source_line* line_ = nullptr;
  const source_line* end_ = nullptr;
  std::size_t column_ = 0;
};

}  // namespace syntax
}  // namespace vedrin

#endif
