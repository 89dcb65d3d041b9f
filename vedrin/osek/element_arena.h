// Where the model's elements are made. A configuration of a million
// objects is tens of millions of elements, and one allocation each made the
// allocator the largest single cost of building the model: elements come
// from large blocks instead, so making one is a pointer bump.
//
// An element's memory is never reused on its own. The blocks go back all at
// once when the last element made from them has gone, which at the end of
// every run is all of them (in-process runs do not pile up memory), and a
// model kept beyond its run stays valid. Builds with AddressSanitizer make
// each element an allocation of its own, so it still sees every use of an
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
  // The one arena of the process; it is never destroyed, so an element may
  // outlive everything else (a model kept until the process ends).
  static element_arena& instance();

  void* allocate(std::size_t size, std::size_t alignment);
  // One element fewer; the last one gives every block back.
  void deallocate(void* memory) noexcept;
  std::size_t block_count() const { return blocks_.block_count(); }

 private:
  element_arena() = default;

  arena blocks_;
  std::size_t live_ = 0;
};

// The allocator that std::allocate_shared makes an element and its
// reference count with; it has no state, so the count's block is no larger
// than that of std::make_shared.
template <class T>
struct element_allocator {
  using value_type = T;
  element_allocator() = default;
  template <class U>
  element_allocator(const element_allocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    return static_cast<T*>(element_arena::instance().allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { element_arena::instance().deallocate(p); }
};

template <class T, class U>
bool operator==(const element_allocator<T>&, const element_allocator<U>&) {
  return true;
}
template <class T, class U>
bool operator!=(const element_allocator<T>&, const element_allocator<U>&) {
  return false;
}

// std::make_shared<T>() for a model element.
template <class T>
std::shared_ptr<T> make_element() {
  return std::allocate_shared<T>(element_allocator<T>());
}

// For an element that one owner alone keeps (the nested list of a value):
// std::unique_ptr with a deleter that gives the memory back to the arena.
template <class T>
struct element_deleter {
  void operator()(T* element) const noexcept {
    element->~T();
    element_arena::instance().deallocate(element);
  }
};
template <class T>
using owned_element = std::unique_ptr<T, element_deleter<T>>;

template <class T>
owned_element<T> make_owned_element() {
  void* memory = element_arena::instance().allocate(sizeof(T), alignof(T));
  try {
    return owned_element<T>(new (memory) T());
  } catch (...) {
    element_arena::instance().deallocate(memory);
    throw;
  }
}

}  // namespace osek
}  // namespace vedrin

#endif
