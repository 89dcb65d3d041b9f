// Pages on Windows hosts: VirtualAlloc reserves and commits the run; a part
// given back is decommitted (it stays reserved, so nothing else is placed
// there), and the whole reservation is released at the end.
#include <windows.h>

#include "vedrin/page_memory.h"

namespace vedrin {
namespace host {

std::size_t page_size() {
  static const std::size_t size = [] {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return static_cast<std::size_t>(info.dwPageSize);
  }();
  return size;
}

void* take_pages(std::size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void give_back_pages(void* part, std::size_t bytes) {
  VirtualFree(part, bytes, MEM_DECOMMIT);
}

void free_pages(void* run, void*, std::size_t) { VirtualFree(run, 0, MEM_RELEASE); }

}  // namespace host
}  // namespace vedrin
