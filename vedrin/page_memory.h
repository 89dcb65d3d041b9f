// Memory taken from the system in whole pages instead of from the heap, so
// that its front can be given back while the rest is still in use. The
// token list keeps its tokens in one such run: the parser needs them side
// by side, and once the model has been built from the first objects their
// tokens are not read again, so their pages go back to the system while
// the model of the later objects is still being built.
//
// The system side is one file per host: page_memory_posix.cpp (mmap) and
// page_memory_windows.cpp (VirtualAlloc).
#ifndef VEDRIN_PAGE_MEMORY_H
#define VEDRIN_PAGE_MEMORY_H

#include <cstddef>
#include <utility>

namespace vedrin {

namespace host {
std::size_t page_size();
// `bytes` (whole pages) of zeroed, writable memory, or null.
void* take_pages(std::size_t bytes);
// Gives back `part`, whole pages of a run from take_pages; they are not
// touched again.
void give_back_pages(void* part, std::size_t bytes);
// Gives back the run that starts at `run`, of which `left` (whole pages,
// possibly none) is all that has not been given back already.
void free_pages(void* run, void* left, std::size_t left_bytes);
}  // namespace host

// One run of pages, given back from the front and from the end; what is
// left goes with the run. Movable, not copyable.
class page_run {
 public:
  page_run() = default;
  // At least `bytes`, rounded up to whole pages. Throws std::bad_alloc
  // when the system has none.
  explicit page_run(std::size_t bytes);
  ~page_run();
  page_run(page_run&& other) noexcept { swap(other); }
  page_run& operator=(page_run&& other) noexcept {
    page_run taken(std::move(other));
    swap(taken);
    return *this;
  }
  page_run(const page_run&) = delete;
  page_run& operator=(const page_run&) = delete;
  void swap(page_run& other) noexcept;

  char* begin() const { return run_; }
  // The end of the pages not given back from the end.
  char* end() const { return left_end_; }
  // Gives back the whole pages before `end` that are left; nothing there
  // is touched again.
  void give_back_front(const char* end);
  // Gives back the whole pages from `begin` on (rounded up to a page).
  void give_back_tail(const char* begin);

 private:
  char* run_ = nullptr;  // as taken
  char* left_ = nullptr;  // the pages not yet given back: [left_, left_end_)
  char* left_end_ = nullptr;
};

}  // namespace vedrin

#endif
