// Memory handed out in order from large blocks: making a piece is a pointer
// bump, and pieces are never given back one by one. The blocks go back all
// at once: when the arena goes, or when it is cleared for reuse.
//
// The run keeps the characters of its source, the texts its tokens keep,
// the nodes of its parse trees and the elements of its model in arenas:
// each is made in great numbers and goes all at once.
#ifndef VEDRIN_ARENA_H
#define VEDRIN_ARENA_H

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vedrin {

class arena {
 public:
  // A piece larger than a quarter of `block_size` gets a block of its own.
  explicit arena(std::size_t block_size = 64 * 1024) : block_size_(block_size) {}
  arena(arena&& other) noexcept { swap(other); }
  arena& operator=(arena&& other) noexcept {
    arena taken(std::move(other));
    swap(taken);
    return *this;
  }
  arena(const arena&) = delete;
  arena& operator=(const arena&) = delete;
  void swap(arena& other) noexcept;

  // `size` bytes aligned to `alignment` (a power of two no larger than that
  // of std::max_align_t), not zeroed. Throws std::bad_alloc.
  void* allocate(std::size_t size, std::size_t alignment) {
    const std::size_t padding = (alignment - reinterpret_cast<std::size_t>(next_) % alignment) % alignment;
    const std::size_t left = static_cast<std::size_t>(end_ - next_);
    if (padding <= left && size <= left - padding) {
      char* const start = next_ + padding;
      next_ = start + size;
      return start;
    }
    return allocate_in_new_block(size);
  }
  // Frees every piece; the first block stays for the pieces made next, so
  // an arena cleared after each of many small uses (a parse per object)
  // takes no new memory for the next one.
  void clear();
  std::size_t block_count() const { return blocks_.size(); }

 private:
  void* allocate_in_new_block(std::size_t size);

  struct block {
    std::unique_ptr<char[]> memory;
    std::size_t size;
  };
  std::size_t block_size_ = 64 * 1024;
  std::vector<block> blocks_;
  char* next_ = nullptr;        // the free end of the last block
  char* end_ = nullptr;
};

}  // namespace vedrin

#endif
