// The COM files we generate must be valid C for the target: the golden
// outputs of the COM cases are compiled against the stand-in target
// headers, and the data union must overlay exactly the eight bytes of a
// CAN frame whatever structures it holds.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/compile.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

const char union_size_check[] =
    "#include \"can_cmn.h\"\n"
    "#include \"can_com_def.h\"\n"
    "#include \"can_com_api.h\"\n"
    "_Static_assert(sizeof(union APIDataType) == 8, \"one CAN frame\");\n";

void expect_compiles(const std::string& golden_case, const std::string& extra_checks) {
  nira_test::scoped_temp_dir dir;
  const fs::path files = fs::path(nira_test::test_dir()) / "golden" / golden_case / "expected" / "files";
  for (const char* name : {"can_com_def.h", "can_com_table.c", "can_com_api.h", "can_com_api.c"}) {
    fs::copy_file(files / name, fs::path(dir.path()) / name);
  }
  nira_test::write_file(dir.file("union_size.c"), std::string(union_size_check) + extra_checks);
  const nira_test::compile_result r =
      nira_test::compile_c(dir.path(), {"can_com_table.c", "can_com_api.c", "union_size.c"});
  EXPECT_TRUE(r.ok) << golden_case << ":\n" << r.output;
}

TEST(com_generated_c, data_id_frames_compile_and_each_structure_fills_a_frame) {
  SKIP_COMPILING_ON_WINDOWS();
  expect_compiles("com_data_id_shared_can_id",
                  "_Static_assert(sizeof(((union APIDataType*)0)->TX1_def) == 8, \"TX1\");\n"
                  "_Static_assert(sizeof(((union APIDataType*)0)->RX3_def) == 8, \"RX3\");\n");
}

TEST(com_generated_c, empty_receive_tables_compile) {
  SKIP_COMPILING_ON_WINDOWS();
  expect_compiles("com_canid_format_sent_only",
                  "_Static_assert(sizeof(((union APIDataType*)0)->P2_def) == 8, \"P2\");\n");
}

}  // namespace
