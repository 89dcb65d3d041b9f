// The generated NM files are valid C for the target: can_nm_table.c is
// compiled with can_nm_def.h against the stand-in target headers, which
// use every macro the header must define.
#include <string>

#include <gtest/gtest.h>

#include "support/compile.h"
#include "support/process.h"

namespace {

using namespace nira_test;

class can_nm_compile : public ::testing::TestWithParam<const char*> {};

TEST_P(can_nm_compile, table_compiles_with_its_header) {
  SKIP_COMPILING_ON_WINDOWS();
  scoped_temp_dir work;
  write_file(work.file("input.oil"),
             read_file(test_dir() + "/golden/" + GetParam() + "/input.oil"));
  process_result run = run_nira({"-indirectnm_cannm", "-I", data_dir(), "input.oil"}, work.path());
  ASSERT_EQ(0, run.status) << run.err;
  compile_result compiled = compile_c(work.path(), {"can_nm_table.c"});
  EXPECT_TRUE(compiled.ok) << compiled.output;
}

// The golden configurations of both monitoring modes.
INSTANTIATE_TEST_SUITE_P(monitoring_modes, can_nm_compile, ::testing::Values("nm_tob", "nm_omt"));

}  // namespace
