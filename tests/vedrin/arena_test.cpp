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

// A reader done with everything before a piece frees the blocks before it
// and nothing made after it, also where a large piece (a block of its own)
// came between small ones; pieces are aligned as asked.
TEST(arena, release_before_a_piece_keeps_it_and_everything_made_after) {
  arena memory(1024);
  std::vector<piece> pieces;
  const std::size_t sizes[] = {100, 300, 5000, 40, 200, 900, 10, 3000, 8, 600};
  for (int round = 0; round < 6; ++round) {
    for (std::size_t size : sizes) pieces.push_back(make(memory, size, static_cast<char>('a' + pieces.size() % 26)));
  }
  for (const piece& p : pieces) ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p.at) % 8, 0u);
  const std::size_t all_blocks = memory.block_count();
  for (std::size_t first = 0; first < pieces.size(); first += 7) {
    memory.release_before(pieces[first].at);
    // Blocks freed by mistake are most likely handed out again here, and
    // overwritten, before the pieces are read.
    arena scratch(1024);
    for (int i = 0; i < 8; ++i) std::memset(scratch.allocate(1024, 8), 'Z', 1024);
    for (std::size_t i = first; i < pieces.size(); ++i) {
      ASSERT_EQ(std::string(pieces[i].at, pieces[i].text.size()), pieces[i].text) << first << " " << i;
    }
  }
  EXPECT_LT(memory.block_count(), all_blocks);
  const int elsewhere = 0;
  const std::size_t left = memory.block_count();
  memory.release_before(&elsewhere);
  EXPECT_EQ(memory.block_count(), left);
  arena moved(std::move(memory));
  EXPECT_EQ(std::string(pieces.back().at, pieces.back().text.size()), pieces.back().text);
}

}  // namespace
}  // namespace vedrin
