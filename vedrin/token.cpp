#include "vedrin/token.h"

#include <cstring>

namespace vedrin {
namespace syntax {

namespace {
// Most tokens are a few bytes, so a block holds thousands of texts; a text
// longer than a quarter of a block gets a block of its own, which keeps
// the unused tail of the current block small.
constexpr std::size_t block_size = 64 * 1024;

// Every character once, for the one-character tokens (the punctuation,
// about half of all tokens): they view this table instead of a copy.
const char* single_characters() {
  static const char* const table = [] {
    static char characters[256];
    for (int c = 0; c < 256; ++c) characters[c] = static_cast<char>(c);
    return characters;
  }();
  return table;
}

}  // namespace

std::string_view token_texts::keep(std::string_view text) {
  if (text.empty()) return std::string_view("", 0);
  if (text.size() == 1) {
    return std::string_view(single_characters() + static_cast<unsigned char>(text[0]), 1);
  }
  if (text.size() > block_size / 4) {
    blocks_.push_back(std::make_unique<char[]>(text.size()));
    std::memcpy(blocks_.back().get(), text.data(), text.size());
    return std::string_view(blocks_.back().get(), text.size());
  }
  if (text.size() > left_) {
    blocks_.push_back(std::make_unique<char[]>(block_size));
    free_ = blocks_.back().get();
    left_ = block_size;
  }
  char* kept = free_;
  std::memcpy(kept, text.data(), text.size());
  free_ += text.size();
  left_ -= text.size();
  return std::string_view(kept, text.size());
}

}  // namespace syntax
}  // namespace vedrin
