#include "vedrin/osek/element_arena.h"

#include <cstdint>
#include <new>

namespace vedrin {
namespace osek {

namespace {

// Large enough that the blocks of a big model are few, small enough that a
// small model (most test runs) takes little.
constexpr std::size_t block_size = 64 * 1024;

}  // namespace

element_arena& element_arena::instance() {
  static element_arena* const arena = new element_arena;
  return *arena;
}

// The count goes up only once the memory is there: a failed allocation is
// never given back.
void* element_arena::allocate(std::size_t size, std::size_t alignment) {
  if (!uses_blocks) {
    void* own = ::operator new(size);
    ++live_;
    return own;
  }
  // What a block cannot hold gets a block of its own, outside the bump.
  if (size > block_size / 4) {
    std::unique_ptr<char[]> own(new char[size]);
    blocks_.push_back(std::move(own));
    ++live_;
    return blocks_.back().get();
  }
  const auto misalignment = reinterpret_cast<std::uintptr_t>(next_) % alignment;
  char* start = next_ + (misalignment == 0 ? 0 : alignment - misalignment);
  if (!next_ || start + size > end_) {
    std::unique_ptr<char[]> block(new char[block_size]);
    blocks_.push_back(std::move(block));
    start = blocks_.back().get();  // operator new[] aligns for any element
    end_ = start + block_size;
  }
  next_ = start + size;
  ++live_;
  return start;
}

void element_arena::deallocate(void* memory) noexcept {
  --live_;
  if (!uses_blocks) {
    ::operator delete(memory);
    return;
  }
  if (live_ != 0) return;
  blocks_.clear();
  next_ = end_ = nullptr;
}

}  // namespace osek
}  // namespace vedrin
