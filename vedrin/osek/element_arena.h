// Where the model's elements are made. A configuration of a million
// objects is tens of millions of elements, and one allocation each made the
// allocator the largest single cost of building the model: elements come
// from large blocks instead, so making one is a pointer bump.
//
// Every model has an arena of its own (oil_data makes it), and the
// builders that make its elements are handed it. An element's memory is
// never reused on its own: the blocks go back all at once when the model
// and every element made from its arena have gone. So a model ends with
// its run and takes its memory with it, while an element or a model kept
// beyond the run stays valid. Builds with AddressSanitizer make each
// element an allocation of its own, so it still sees every use of an
// element after its end.
#ifndef VEDRIN_OSEK_ELEMENT_ARENA_H
#define VEDRIN_OSEK_ELEMENT_ARENA_H

#include <cstddef>
#include <memory>
#include <new>

#include "vedrin/arena.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEDRIN_ELEMENTS_ONE_BY_ONE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEDRIN_ELEMENTS_ONE_BY_ONE 1
#endif
#endif

namespace vedrin {
namespace osek {

class element_arena {
 public:
#ifdef VEDRIN_ELEMENTS_ONE_BY_ONE
  static constexpr bool uses_blocks = false;
#else
  static constexpr bool uses_blocks = true;
#endif
  // The arena of one model, held by it through element_arena_hold.
  element_arena() = default;
  element_arena(const element_arena&) = delete;
  element_arena& operator=(const element_arena&) = delete;

  void* allocate(std::size_t size, std::size_t alignment);
  // One element fewer; the last one gives every block back, and the arena
  // itself goes with it once its model has gone.
  void deallocate(void* memory) noexcept;
  // Its model has gone: the arena goes now, or with its last element.
  void let_go() noexcept;
  std::size_t block_count() const { return blocks_.block_count(); }

 private:
  ~element_arena() = default;
  void none_live() noexcept;

  arena blocks_;
  std::size_t live_ = 0;
  bool held_ = true;
};

// A model's own arena, made with it; when the model goes it lets go of it.
class element_arena_hold {
 public:
  element_arena_hold() : arena_(new element_arena) {}
  ~element_arena_hold() { arena_->let_go(); }
  element_arena_hold(const element_arena_hold&) = delete;
  element_arena_hold& operator=(const element_arena_hold&) = delete;
  element_arena& get() const { return *arena_; }

 private:
  element_arena* arena_;
};

// The allocator that std::allocate_shared makes an element and its
// reference count with. The count's block keeps it, and with it the
// arena: 8 bytes more than std::make_shared's, which the peak of a large
// run does not show (the tokens and clauses of the whole input are larger
// than the model).
template <class T>
struct element_allocator {
  using value_type = T;
  explicit element_allocator(element_arena& arena) noexcept : arena(&arena) {}
  template <class U>
  element_allocator(const element_allocator<U>& other) noexcept : arena(other.arena) {}
  T* allocate(std::size_t n) { return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t) noexcept { arena->deallocate(p); }

  element_arena* arena;
};

template <class T, class U>
bool operator==(const element_allocator<T>& a, const element_allocator<U>& b) {
  return a.arena == b.arena;
}
template <class T, class U>
bool operator!=(const element_allocator<T>& a, const element_allocator<U>& b) {
  return a.arena != b.arena;
}

// std::make_shared<T>() for an element of the model that owns `arena`.
template <class T>
std::shared_ptr<T> make_element(element_arena& arena) {
  return std::allocate_shared<T>(element_allocator<T>(arena));
}

// For an element that one owner alone keeps (the nested list of a value):
// std::unique_ptr with a deleter that gives the memory back to its arena.
template <class T>
struct element_deleter {
  void operator()(T* element) const noexcept {
    element->~T();
    arena->deallocate(element);
  }
  element_arena* arena = nullptr;
};
template <class T>
using owned_element = std::unique_ptr<T, element_deleter<T>>;

template <class T>
owned_element<T> make_owned_element(element_arena& arena) {
  void* memory = arena.allocate(sizeof(T), alignof(T));
  try {
    return owned_element<T>(new (memory) T(), element_deleter<T>{&arena});
  } catch (...) {
    arena.deallocate(memory);
    throw;
  }
}

}  // namespace osek
}  // namespace vedrin

#endif
