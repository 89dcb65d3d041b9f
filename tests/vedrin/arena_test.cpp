#include "vedrin/arena.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vedrin {
namespace {

struct piece {
  char* at;
  std::string text;
};

piece make(arena& memory, std::size_t size, char fill) {
  piece p{static_cast<char*>(memory.allocate(size, 8)), std::string(size, fill)};
  std::memcpy(p.at, p.text.data(), size);
  return p;
}

// Pieces of every size, a large one (a block of its own) among small ones,
// keep their bytes side by side and are aligned as asked; a cleared arena
// keeps one block and makes the next use's pieces in it, so a parse per
// object takes no new memory for each.
TEST(arena, pieces_keep_their_bytes_until_cleared_and_clearing_reuses_a_block) {
  arena memory(1024);
  const std::size_t sizes[] = {100, 300, 5000, 40, 200, 900, 10, 3000, 8, 600};
  for (int use = 0; use < 3; ++use) {
    std::vector<piece> pieces;
    for (int round = 0; round < 6; ++round) {
      for (std::size_t size : sizes) pieces.push_back(make(memory, size, static_cast<char>('a' + pieces.size() % 26)));
    }
    for (const piece& p : pieces) {
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p.at) % 8, 0u);
      ASSERT_EQ(std::string(p.at, p.text.size()), p.text) << use;
    }
    EXPECT_GT(memory.block_count(), 1u);
    memory.clear();
    ASSERT_EQ(memory.block_count(), 1u);
    for (int i = 0; i < 4; ++i) make(memory, 200, 'x');
    EXPECT_EQ(memory.block_count(), 1u) << "a cleared arena takes a new block for what its first one holds";
  }
  arena moved(std::move(memory));
  EXPECT_EQ(moved.block_count(), 1u);
}

}  // namespace
}  // namespace vedrin
