#include "vedrin/osek/element_arena.h"

#include <new>

namespace vedrin {
namespace osek {

// The count goes up only once the memory is there: a failed allocation is
// never given back.
void* element_arena::allocate(std::size_t size, std::size_t alignment) {
  void* const memory = uses_blocks ? blocks_.allocate(size, alignment) : ::operator new(size);
  ++live_;
  return memory;
}

void element_arena::deallocate(void* memory) noexcept {
  if (!uses_blocks) ::operator delete(memory);
  if (--live_ == 0) none_live();
}

void element_arena::let_go() noexcept {
  held_ = false;
  if (live_ == 0) delete this;
}

// A model still held may make elements again (and a model building from
// scratch makes and drops a few): only the blocks go.
void element_arena::none_live() noexcept {
  if (held_) {
    blocks_ = arena();
  } else {
    delete this;
  }
}

}  // namespace osek
}  // namespace vedrin
