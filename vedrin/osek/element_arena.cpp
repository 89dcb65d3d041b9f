#include "vedrin/osek/element_arena.h"

#include <new>

namespace vedrin {
namespace osek {

element_arena& element_arena::instance() {
  static element_arena* const arena = new element_arena;
  return *arena;
}

// The count goes up only once the memory is there: a failed allocation is
// never given back.
void* element_arena::allocate(std::size_t size, std::size_t alignment) {
  void* const memory = uses_blocks ? blocks_.allocate(size, alignment) : ::operator new(size);
  ++live_;
  return memory;
}

void element_arena::deallocate(void* memory) noexcept {
  --live_;
  if (!uses_blocks) {
    ::operator delete(memory);
    return;
  }
  if (live_ == 0) blocks_ = arena();
}

}  // namespace osek
}  // namespace vedrin
