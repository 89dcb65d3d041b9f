// The node table of can_nm_table.c.
#include "vedrin/osek/indirectnm_nm/can_nm_table_writer.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/generated_lines.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {
namespace {

TEST(can_nm_node_row, pads_each_number_to_four_characters) {
  struct row_case {
    std::uint32_t inc, dec, id;
    const char* row;
  };
  // Padding adds leading spaces up to four characters: 1 becomes three spaces and the digit, while
  // 1000 already fills the width. The tabs, braces and newline belong to the row too.
  const row_case cases[] = {
      {1, 2, 0, "\t\t{   1,    2,    0},\n"},
      {10, 20, 1, "\t\t{  10,   20,    1},\n"},
      {255, 1000, 9999, "\t\t{ 255, 1000, 9999},\n"},
      // The width only pads: a longer number is written in full.
      {0, 0, 12345, "\t\t{   0,    0, 12345},\n"},
      {4294967295u, 0, 0, "\t\t{4294967295,    0,    0},\n"},
  };
  for (const row_case& c : cases) EXPECT_EQ(c.row, node_row(c.inc, c.dec, c.id)) << c.row;
}

// Rows follow the order given (the declaration order) and carry NODEID,
// not the position.
TEST(can_nm_node_table, writes_one_row_per_node_in_order) {
  std::ostringstream out;
  write_node_table({{1, 2, 5}, {10, 20, 2}}, out);
  const std::vector<std::string> rows = {"\t\t{   1,    2,    5},", "\t\t{  10,   20,    2},"};
  EXPECT_EQ(rows, nira_test::value_lines(out.str()));
}

}  // namespace
}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
