#include "vedrin/page_memory.h"

#include <cstring>

#include <gtest/gtest.h>

namespace vedrin {
namespace {

// Giving back the front and the tail leaves the pages between them
// readable and writable with what they held; the run rounds its size up to
// whole pages and comes zeroed.
TEST(page_run_test, pages_between_the_given_back_parts_keep_their_bytes) {
  const std::size_t page = host::page_size();
  page_run run(10 * page - 1);
  ASSERT_EQ(static_cast<std::size_t>(run.end() - run.begin()), 10 * page);
  for (std::size_t i = 0; i < 10 * page; ++i) ASSERT_EQ(run.begin()[i], 0) << i;
  std::memset(run.begin(), 'x', 10 * page);
  run.give_back_front(run.begin() + 3 * page + 5);  // pages 0-2 go, page 3 stays
  run.give_back_tail(run.begin() + 7 * page - 5);   // pages 7-9 go, page 6 stays
  ASSERT_EQ(static_cast<std::size_t>(run.end() - run.begin()), 7 * page);
  for (std::size_t i = 3 * page; i < 7 * page; ++i) ASSERT_EQ(run.begin()[i], 'x') << i;
  run.begin()[3 * page] = 'y';
  run.give_back_front(run.begin() + 2 * page);  // already given back: nothing
  page_run moved(std::move(run));
  EXPECT_EQ(moved.begin()[3 * page], 'y');
  moved.give_back_front(moved.end());
  moved.give_back_tail(moved.begin());
}

}  // namespace
}  // namespace vedrin
