/*
 * Holds one run of pages and shrinks it from both ends. Giving back moves left_ up or left_end_
 * down, each by whole pages counted from run_, and the destructor hands the host what remains.
 */
#include "vedrin/page_memory.h"

#include <new>
#include <utility>

namespace vedrin {

namespace {

std::size_t round_up(std::size_t bytes, std::size_t page) { return (bytes + page - 1) / page * page; }

}  // namespace

page_run::page_run(std::size_t bytes) {
  const std::size_t size = round_up(bytes == 0 ? 1 : bytes, host::page_size());
  // For a size near the maximum the sum in round_up wraps, and the result is smaller than asked.
  if (size < bytes) throw std::bad_alloc();
  run_ = static_cast<char*>(host::take_pages(size));
  if (!run_) throw std::bad_alloc();
  left_ = run_;
  left_end_ = run_ + size;
}

page_run::~page_run() {
  // A moved-from run is null and owns nothing.
  if (run_) host::free_pages(run_, left_, static_cast<std::size_t>(left_end_ - left_));
}

void page_run::swap(page_run& other) noexcept {
  std::swap(run_, other.run_);
  std::swap(left_, other.left_);
  std::swap(left_end_, other.left_end_);
}

void page_run::give_back_front(const char* end) {
  if (end > left_end_) end = left_end_;
  const std::size_t page = host::page_size();
  // Rounds down, so the page holding `end` stays: with 4096-byte pages, 5000 bytes in cuts at
  // 4096.
  const std::size_t bytes = static_cast<std::size_t>(end - run_) / page * page;
  char* const cut = run_ + bytes;
  if (cut <= left_) return;
  host::give_back_pages(left_, static_cast<std::size_t>(cut - left_));
  left_ = cut;
}

void page_run::give_back_tail(const char* begin) {
  if (begin < left_) begin = left_;
  // Rounds up, so the page `begin` falls inside stays: 5000 bytes in cuts at 8192.
  const std::size_t bytes = round_up(static_cast<std::size_t>(begin - run_), host::page_size());
  char* const cut = run_ + bytes;
  if (cut >= left_end_) return;
  host::give_back_pages(cut, static_cast<std::size_t>(left_end_ - cut));
  left_end_ = cut;
}

}  // namespace vedrin
