// Pages on POSIX hosts: an anonymous private mapping. A part given back is
// unmapped, so the system may map something else there: the final unmap
// therefore covers only what is left.
#include <sys/mman.h>
#include <unistd.h>

#include "vedrin/page_memory.h"

namespace vedrin {
namespace host {

std::size_t page_size() {
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

void* take_pages(std::size_t bytes) {
  void* run = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return run == MAP_FAILED ? nullptr : run;
}

void give_back_pages(void* part, std::size_t bytes) {
  munmap(part, bytes);
}

void free_pages(void*, void* left, std::size_t left_bytes) {
  if (left_bytes > 0) munmap(left, left_bytes);
}

}  // namespace host
}  // namespace vedrin
