#include "vedrin/arena.h"

#include <functional>

namespace vedrin {

void arena::swap(arena& other) noexcept {
  std::swap(block_size_, other.block_size_);
  blocks_.swap(other.blocks_);
  std::swap(first_live_, other.first_live_);
  std::swap(next_, other.next_);
  std::swap(end_, other.end_);
}

// A large piece ends the block before it too, rather than leaving it open
// for the pieces after: so the blocks hold their pieces in the order made,
// which release_before relies on.
void* arena::allocate_in_new_block(std::size_t size) {
  const std::size_t made = size > block_size_ / 4 ? size : block_size_;
  // Not zeroed: every byte is written before it is read. operator new[]
  // aligns for any fundamental type.
  blocks_.push_back(block{std::unique_ptr<char[]>(new char[made]), made});
  char* const start = blocks_.back().memory.get();
  next_ = start + size;
  end_ = start + made;
  return start;
}

// The block that holds the piece is looked for from the front: a reader
// releasing in source order finds it among the first few.
void arena::release_before(const void* piece) {
  const std::less<const void*> before;
  for (std::size_t i = first_live_; i < blocks_.size(); ++i) {
    const char* const begin = blocks_[i].memory.get();
    if (before(piece, begin) || !before(piece, begin + blocks_[i].size)) continue;
    for (; first_live_ < i; ++first_live_) blocks_[first_live_].memory.reset();
    return;
  }
}

}  // namespace vedrin
