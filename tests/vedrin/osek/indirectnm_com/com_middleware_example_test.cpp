// The shipped middleware example, run as the README says: every CAN module
// at once with -indirectnm_canmw. It must generate the eight module files
// and every one of them must compile for the target, each header alone
// and all of them together in one translation unit, twice over.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/compile.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

TEST(com_middleware_example, generates_every_module_file_and_compiles) {
  SKIP_COMPILING_ON_WINDOWS();
  nira_test::scoped_temp_dir dir;
  const std::string example = std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil";
  const nira_test::process_result r = nira_test::run_nira(
      {"-indirectnm_canmw", "-I", nira_test::data_dir(), "-n", "out", example}, dir.path());
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.err);

  std::set<std::string> written;
  for (fs::directory_iterator it(dir.file("out")), end; it != end; ++it) {
    written.insert(it->path().filename().string());
  }
  const std::set<std::string> expected = {"can_com_api.c", "can_com_api.h", "can_com_def.h",
                                          "can_com_table.c", "can_drv_def.h", "can_drv_table.c",
                                          "can_nm_def.h", "can_nm_table.c"};
  EXPECT_EQ(expected, written);

  nira_test::write_file(dir.file("out/union_size.c"),
                        "#include \"can_cmn.h\"\n"
                        "#include \"can_com_def.h\"\n"
                        "#include \"can_com_api.h\"\n"
                        "_Static_assert(sizeof(union APIDataType) == 8, \"one CAN frame\");\n");
  // The include guards must keep a header included twice harmless, and no
  // two modules may define the same macro.
  std::string all_headers = "#include \"can_cmn.h\"\n";
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* header : {"can_drv_def.h", "can_nm_def.h", "can_com_def.h", "can_com_api.h"}) {
      all_headers += std::string("#include \"") + header + "\"\n";
    }
  }
  all_headers += "int node_count(void) { return CAN_NM_MON_NODE_MAX + CAN_COM_NUM_CANID; }\n";
  nira_test::write_file(dir.file("out/all_headers.c"), all_headers);
  const nira_test::compile_result c = nira_test::compile_c(
      dir.file("out"), {"can_drv_table.c", "can_nm_table.c", "can_com_table.c", "can_com_api.c",
                        "union_size.c", "all_headers.c"});
  EXPECT_TRUE(c.ok) << c.output;
}

}  // namespace
