/*
 * Copies each added line's characters into the object's own arena, so a copied text shares none
 * with its source.
 */
#include "vedrin/source_text.h"

#include <cstring>

namespace vedrin {

source_text::source_text(std::initializer_list<source_line> lines) {
  for (const source_line& line : lines) push_back(line);
}

source_text::source_text(const source_text& other) {
  for (const source_line& line : other) push_back(line);
}

source_text& source_text::operator=(const source_text& other) {
  // If copying throws, this text is still unchanged.
  source_text copy(other);
  swap(copy);
  return *this;
}

void source_text::push_back(const source_line& line) {
  char* const kept = static_cast<char*>(characters_.allocate(line.text.size(), 1));
  // An empty view's data() may be null, which memcpy does not allow.
  if (!line.text.empty()) std::memcpy(kept, line.text.data(), line.text.size());
  lines_.push_back(source_line{std::string_view(kept, line.text.size()), line.position});
}

}  // namespace vedrin
