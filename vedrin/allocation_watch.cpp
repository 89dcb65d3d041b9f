#include "vedrin/allocation_watch.h"

#include <cstdlib>
#include <new>

namespace vedrin {

namespace {
volatile unsigned long failures = 0;
}  // namespace

allocation_watch::allocation_watch() : failures_before_(failures) {}

void allocation_watch::check() const {
  if (failures != failures_before_) throw std::bad_alloc();
}

}  // namespace vedrin

// A sanitizer's runtime brings its own operator new, which must stay: under
// one, failures are not noted (the sanitizer reports them itself).
#if defined(__SANITIZE_ADDRESS__)
#define VEDRIN_OWN_OPERATOR_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEDRIN_OWN_OPERATOR_NEW 0
#endif
#endif
#ifndef VEDRIN_OWN_OPERATOR_NEW
#define VEDRIN_OWN_OPERATOR_NEW 1
#endif

#if VEDRIN_OWN_OPERATOR_NEW

// The replacement the C++ library allows for the plain operator new; the
// array, nothrow and sized forms all come here. It does what the library's
// own does (ask the new handler, else throw), and notes the failure first.
void* operator new(std::size_t size) {
  if (size == 0) size = 1;
  for (;;) {
    if (void* memory = std::malloc(size)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) {
      vedrin::failures = vedrin::failures + 1;
      throw std::bad_alloc();
    }
    handler();
  }
}

// Its partners: the blocks came from malloc and go back to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
