#include "vedrin/osek/word_table.h"

#include <cstring>

namespace vedrin {
namespace osek {

namespace {

// The first and the last eight bytes (or four, or three single bytes) and
// the length, each multiplied by an odd constant: a few instructions for
// any word, and the lexer hashes every identifier. The slot is taken from
// the high half of the sum, which depends on every bit of the bytes read.
std::uint32_t hash_of(std::string_view word) {
  const char* const p = word.data();
  const std::size_t n = word.size();
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  if (n >= 8) {
    std::memcpy(&first, p, 8);
    std::memcpy(&last, p + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    first = a;
    last = b;
  } else if (n > 0) {
    first = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16;
  }
  const std::uint64_t h = first * 0x9E3779B97F4A7C15ull + last * 0xC2B2AE3D27D4EB4Full +
                          n * 0x165667B19E3779F9ull;
  return static_cast<std::uint32_t>(h >> 32);
}

}  // namespace

std::size_t word_table::index_of(std::string_view word) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash_of(word) & mask;; i = (i + 1) & mask) {
    const slot& s = slots_[i];
    if (!s.data) return i;
    if (s.size == word.size() && std::memcmp(s.data, word.data(), word.size()) == 0) return i;
  }
}

std::uint32_t& word_table::insert(std::string_view word, std::uint32_t initial) {
  if ((used_ + 1) * 2 > slots_.size()) grow();
  slot& s = slots_[index_of(word)];
  if (!s.data) {
    s.data = word.data();
    s.size = static_cast<std::uint32_t>(word.size());
    s.number = initial;
    ++used_;
  }
  return s.number;
}

void word_table::reserve(std::size_t words) {
  std::size_t size = 64;
  while (size < (words + 1) * 2) size *= 2;
  slots_.assign(size, slot());
}

void word_table::grow() {
  std::vector<slot> old;
  old.swap(slots_);
  slots_.resize(old.empty() ? 64 : old.size() * 2);
  for (const slot& s : old) {
    if (s.data) slots_[index_of(std::string_view(s.data, s.size))] = s;
  }
}

}  // namespace osek
}  // namespace vedrin
