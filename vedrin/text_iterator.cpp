#include "vedrin/text_iterator.h"

namespace vedrin {
namespace syntax {

text_iterator::text_iterator(const source_text& text, bool at_end)
    : text_(&text),
      line_(text.data() + (at_end ? text.size() : 0)),
      end_(text.data() + text.size()),
      column_(0) {
  skip_empty_lines();
}

void text_iterator::next_line() {
  ++line_;
  column_ = 0;
  skip_empty_lines();
}

// Keeps the invariant that an iterator short of the end designates a real
// character, so that `*it` is always valid.
void text_iterator::skip_empty_lines() {
  while (line_ != end_ && line_->text.empty()) ++line_;
}

// At the end, the position of the last line: an unterminated string is
// reported there.
const source_position& text_iterator::position_at_end() const {
  static const source_position none;
  if (!text_ || text_->empty()) return none;
  return text_->back().position;
}

}  // namespace syntax
}  // namespace vedrin
