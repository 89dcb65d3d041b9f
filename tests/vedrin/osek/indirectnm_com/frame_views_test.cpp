// The arithmetic of -layout that its golden cases show only for a few
// frames: the worst-case length of a frame on the bus and the marks.
#include <string>

#include <gtest/gtest.h>

#include "vedrin/osek/indirectnm_com/bus_load.h"
#include "vedrin/osek/indirectnm_com/frame_picture.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

TEST(bus_load, worst_case_frame_bits_with_stuffing) {
  // 8n + 47 + floor((34 + 8n - 1) / 4); 135 bits is the classic figure for
  // eight data bytes.
  const std::uint32_t cases[][2] = {{0, 55}, {1, 65}, {2, 75}, {4, 95}, {7, 125}, {8, 135}};
  for (const auto& c : cases) EXPECT_EQ(c[1], worst_case_frame_bits(c[0])) << c[0] << " bytes";
}

TEST(frame_picture, sixty_four_distinct_marks_none_of_them_special) {
  std::string marks;
  for (std::size_t i = 0; i < 64; ++i) marks += signal_mark(i);
  EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@$", marks);
  for (char special : {data_id_mark, reserved_mark, beyond_size_mark}) {
    EXPECT_EQ(std::string::npos, marks.find(special)) << special;
  }
  EXPECT_EQ('A', signal_mark(64));  // only frames beyond 64 bits come round again
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
