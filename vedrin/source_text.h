// The preprocessed input: every logical line with the position it came from.
// The lexer reads it as one character sequence running from line to line.
#ifndef VEDRIN_SOURCE_TEXT_H
#define VEDRIN_SOURCE_TEXT_H

#include <string>
#include <vector>

#include "vedrin/source_position.h"

namespace vedrin {

struct source_line {
  std::string text;  // normally ends with '\n'
  source_position position;
};

using source_text = std::vector<source_line>;

}  // namespace vedrin

#endif
