#include "vedrin/token.h"

#include <cstring>
#include <functional>
#include <new>

namespace vedrin {
namespace syntax {

namespace {

// A run of pages holds this many tokens at least, so that a small list
// takes a single page and a large one doubles seldom.
constexpr std::size_t least_tokens = 4096 / sizeof(token);

// Giving pages back is a system call: the tokens go in stretches of this
// many bytes (a few hundred objects), not after every object.
constexpr std::size_t release_stretch = 256 * 1024;

}  // namespace

token_list::token_list(size_type n) {
  reserve(n);
  for (; size_ < n; ++size_) new (tokens_ + size_) token();
}

void token_list::reserve(size_type n) {
  if (n <= capacity_) return;
  if (n < least_tokens) n = least_tokens;
  if (n > static_cast<size_type>(-1) / sizeof(token)) throw std::bad_alloc();
  page_run bigger(n * sizeof(token));
  token* moved = reinterpret_cast<token*>(bigger.begin());
  if (size_ > 0) std::memcpy(static_cast<void*>(moved), tokens_, size_ * sizeof(token));
  run_ = std::move(bigger);
  tokens_ = moved;
  capacity_ = static_cast<size_type>(run_.end() - run_.begin()) / sizeof(token);
}

void token_list::shrink_to_fit() {
  if (!tokens_) return;
  run_.give_back_tail(reinterpret_cast<const char*>(tokens_ + size_));
  capacity_ = static_cast<size_type>(run_.end() - run_.begin()) / sizeof(token);
}

void token_list::release_before(const token* first) {
  // A token from elsewhere (none is expected) gives back nothing.
  const std::less<const token*> before;
  if (before(first, tokens_) || before(tokens_ + size_, first)) return;
  const size_type count = static_cast<size_type>(first - tokens_);
  if (count <= released_ || (count - released_) * sizeof(token) < release_stretch) return;
  run_.give_back_front(reinterpret_cast<const char*>(first));
  if (first != tokens_ + size_) source_.release_before(first->value().data());
  std::size_t block = released_text_block_;
  while (block + 1 < text_blocks_.size() && text_blocks_[block + 1].first_token <= count) ++block;
  if (block < text_blocks_.size() && text_blocks_[block].first_token <= count) {
    texts_.release_before(text_blocks_[block].first_text);
    released_text_block_ = block;
  }
  released_ = count;
}

}  // namespace syntax
}  // namespace vedrin
