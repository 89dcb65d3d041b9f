// The node table of can_nm_table.c.
#include "vedrin/osek/indirectnm_nm/can_nm_table_writer.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/generated_lines.h"
#include "support/note_lines.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"
#include "vedrin/osek/indirectnm_nm/osek_can_nm_table_cfg.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {
namespace {

TEST(can_nm_node_row, pads_each_number_to_four_characters) {
  struct row_case {
    std::uint32_t inc, dec, id;
    const char* row;
  };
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

class can_nm_table_body : public ::testing::Test {
 protected:
  void SetUp() override {
    set_diagnostic_stream(&diagnostics_);
  }
  void TearDown() override {
    set_diagnostic_stream(nullptr);
  }

  void add_node(std::uint32_t node_id, std::uint32_t inc, std::uint32_t dec) {
    auto block = std::make_shared<indirectnm_common::oil_cannode::inib>();
    block->node_id = node_id;
    block->delta_inc = inc;
    block->delta_dec = dec;
    writer_.add_initial_block("CANNODE", block);
  }
  void add_cannm() { writer_.add_initial_block("CANNM", std::make_shared<oil_cannm::inib>()); }

  osek_can_nm_table_cfg writer_{"can_nm_table.c", "can_nm_def.h"};
  std::ostringstream diagnostics_;
};

// Rows follow the declaration order and carry NODEID, not the position.
TEST_F(can_nm_table_body, writes_one_row_per_node_in_declaration_order) {
  add_cannm();
  add_node(5, 1, 2);
  add_node(2, 10, 20);
  std::ostringstream out;
  write_can_nm_table(writer_, out);
  const std::vector<std::string> rows = {"\t\t{   1,    2,    5},", "\t\t{  10,   20,    2},"};
  EXPECT_EQ(rows, nira_test::value_lines(out.str()));
}

TEST_F(can_nm_table_body, refuses_a_model_without_cannm) {
  add_node(0, 1, 1);
  std::ostringstream out;
  EXPECT_THROW(write_can_nm_table(writer_, out), reporter::terminator);
  EXPECT_EQ("nira: error: no CANNM object\n", nira_test::without_notes(diagnostics_.str()));
}

}  // namespace
}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
