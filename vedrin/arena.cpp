#include "vedrin/arena.h"

namespace vedrin {

void arena::swap(arena& other) noexcept {
  std::swap(block_size_, other.block_size_);
  blocks_.swap(other.blocks_);
  std::swap(next_, other.next_);
  std::swap(end_, other.end_);
}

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

void arena::clear() {
  if (blocks_.empty()) return;
  blocks_.resize(1);
  next_ = blocks_.front().memory.get();
  end_ = next_ + blocks_.front().size;
}

}  // namespace vedrin
