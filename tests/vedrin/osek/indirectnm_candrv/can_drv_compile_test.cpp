// The generated driver files compile against the driver's headers (the
// stand-ins in tests/fixtures/target), and each table has exactly the rows
// its declared size asks for.
#include <gtest/gtest.h>

#include <string>

#include "support/compile.h"
#include "support/process.h"

namespace {

using namespace nira_test;

// Sizes the tables by their rows (CAN_DRV_COUNT_ROWS) and refuses any
// count other than the driver's.
const char count_rows[] =
    "#define CAN_DRV_COUNT_ROWS\n"
    "#include \"can_drv_table.c\"\n"
    "#define ROWS(table) (sizeof table / sizeof table[0])\n"
    "typedef char slot_rows[ROWS(CAN_SLOTID_TABLE) == 16 ? 1 : -1];\n"
    "typedef char mask_rows[ROWS(CAN_SLOTMASK_TABLE) == 3 ? 1 : -1];\n"
    "typedef char asu_rows[ROWS(CAN_ASU_TABLE_COM) == 256 ? 1 : -1];\n";

class can_drv_compile : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_COMPILING_ON_WINDOWS();
    write_file(work.file("input.oil"),
               read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_drv.oil"));
    const process_result r =
        run_nira({"-indirectnm_candrv", "-I", data_dir(), "input.oil"}, work.path());
    ASSERT_EQ(0, r.status) << r.err;
    table = read_file(work.file("can_drv_table.c"));
    write_file(work.file("count_rows.c"), count_rows);
  }

  // Replaces the first `from` in the table file.
  void edit_table(const std::string& from, const std::string& to) {
    const std::size_t at = table.find(from);
    ASSERT_NE(std::string::npos, at) << from;
    write_file(work.file("can_drv_table.c"),
               table.substr(0, at) + to + table.substr(at + from.size()));
  }

  scoped_temp_dir work;
  std::string table;
};

TEST_F(can_drv_compile, generated_files_compile_with_every_row) {
  const compile_result plain = compile_c(work.path(), {"can_drv_table.c"});
  EXPECT_TRUE(plain.ok) << plain.output;
  const compile_result counted = compile_c(work.path(), {"count_rows.c"});
  EXPECT_TRUE(counted.ok) << counted.output;
}

TEST_F(can_drv_compile, a_row_too_many_fails) {
  edit_table("CAN_DRV_MAX_SLOTNUM ] = {\n", "CAN_DRV_MAX_SLOTNUM ] = {\n\t0x0000,\n");
  EXPECT_FALSE(compile_c(work.path(), {"can_drv_table.c"}).ok);
}

TEST_F(can_drv_compile, a_missing_row_fails) {
  // The first local mask register's line.
  const std::size_t at = table.find("\t0x0000,\t\t/* ");
  ASSERT_NE(std::string::npos, at);
  edit_table(table.substr(at, table.find('\n', at) + 1 - at), "");
  EXPECT_FALSE(compile_c(work.path(), {"count_rows.c"}).ok);
}

}  // namespace
