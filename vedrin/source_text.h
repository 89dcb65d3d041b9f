// The preprocessed input: every logical line with the position it came from.
// The lexer reads it as one character sequence running from line to line.
//
// The characters of all lines lie in one buffer, in order (an arena: a line
// never moves once added). Tokens view their text there rather than copy
// it: the run keeps the text while it reads it an object at a time, and a
// token list that cuts a whole text takes the buffer over.
#ifndef VEDRIN_SOURCE_TEXT_H
#define VEDRIN_SOURCE_TEXT_H

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "vedrin/arena.h"
#include "vedrin/source_position.h"

namespace vedrin {

struct source_line {
  std::string_view text;  // normally ends with '\n'; in the buffer once added
  source_position position;
};

class source_text {
 public:
  using const_iterator = const source_line*;

  source_text() = default;
  // Each line's text is copied into the buffer.
  source_text(std::initializer_list<source_line> lines);
  source_text(const source_text& other);
  source_text& operator=(const source_text& other);
  source_text(source_text&&) = default;
  source_text& operator=(source_text&&) = default;
  void swap(source_text& other) noexcept {
    characters_.swap(other.characters_);
    lines_.swap(other.lines_);
  }

  // Appends a line with a copy of its text: the text it viewed may go
  // right after the call.
  void push_back(const source_line& line);

  const_iterator begin() const { return lines_.data(); }
  const_iterator end() const { return lines_.data() + lines_.size(); }
  const source_line* data() const { return lines_.data(); }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const source_line& operator[](std::size_t i) const { return lines_[i]; }
  const source_line& back() const { return lines_.back(); }

  // The buffer of the lines' characters, taken over by the token list that
  // views it; the lines are not read afterwards.
  arena take_characters() { return std::move(characters_); }

 private:
  arena characters_;
  std::vector<source_line> lines_;
};

}  // namespace vedrin

#endif
