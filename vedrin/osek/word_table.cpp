#include "vedrin/osek/word_table.h"

#include <cstring>

namespace vedrin {
namespace osek {

namespace {

// FNV-1a: a few instructions per character, and the identifiers are short.
std::uint32_t hash_of(std::string_view word) {
  std::uint32_t h = 2166136261u;
  for (const char c : word) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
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
