// The output-folder checks are only worth what they catch: the shipped
// middleware example passes both, and each hand-made fault below, put into
// a copy of its output, is caught by the check meant for it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/carried_objects.h"
#include "support/output_compile.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace nira_test {
namespace {

std::string example_text() { return read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"); }

// The example's output, written once for all cases.
class output_check : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    generated_ = new scoped_temp_dir;
    write_file(generated_->file("can_mw.oil"), example_text());
    const process_result r = run_nira(
        {"-indirectnm_canmw", "-dbc", "-I", data_dir(), "-n", "out", "can_mw.oil"}, generated_->path());
    ASSERT_EQ(0, r.status) << r.err;
  }
  static void TearDownTestSuite() {
    delete generated_;
    generated_ = nullptr;
  }
  void SetUp() override {
    SKIP_COMPILING_ON_WINDOWS();
    // Every case gets its own copy to damage, leaving generated_ intact. Copying with default
    // options creates the folder and takes the files directly in it, without those of subfolders.
    fs::copy(generated_->file("out"), out());
  }
  std::string out() const { return copy_.file("out"); }
  void edit(const std::string& file, const std::function<void(std::string&)>& change) const {
    std::string text = read_file(out() + "/" + file);
    change(text);
    write_file(out() + "/" + file, text);
  }

  // Created in SetUpTestSuite and deleted in TearDownTestSuite; static because the test framework
  // makes a new fixture object for every case.
  static scoped_temp_dir* generated_;
  scoped_temp_dir copy_;
};

scoped_temp_dir* output_check::generated_ = nullptr;

// Erases the first line that holds piece. For a piece on the first line rfind answers npos, and
// npos + 1 wraps to 0, the start of the text. A missing piece fails the test but returns only from
// this helper, so the caller goes on with its checks.
void erase_line_with(std::string& text, const std::string& piece) {
  const std::size_t at = text.find(piece);
  ASSERT_NE(std::string::npos, at) << piece;
  const std::size_t start = text.rfind('\n', at) + 1;
  text.erase(start, text.find('\n', at) + 1 - start);
}

void append(std::string& text, const std::string& line) { text += line; }

TEST_F(output_check, the_example_compiles_and_carries_every_object) {
  const compile_result compiled = compile_output(out());
  EXPECT_TRUE(compiled.ok) << compiled.output;
  EXPECT_EQ(std::vector<std::string>{}, uncarried_objects(example_text(), out(), ""));
  // Had access_macros matched nothing, the application units would touch no macro and still
  // compile, so the compile check alone would not show it.
  EXPECT_EQ(14u, access_macros(read_file(out() + "/can_com_api.h")).size());
}

TEST_F(output_check, each_fault_is_caught_by_its_check) {
  struct fault_case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> change;
    // The expected ok of compile_output. It and uncarried are both compared for every case, so a
    // case also pins which check stays silent; for the lost DISPLAY_LEVEL_2 piece both do.
    bool compiles;
    std::vector<std::string> uncarried;
  };
  const std::vector<fault_case> cases = {
      {"a lost signal: its macro is gone, nothing else breaks", "can_com_api.h",
       [](std::string& t) { erase_line_with(t, "#define  BRAKE_PEDAL\t"); }, true,
       {"MESSAGE BRAKE_PEDAL (line 161): no access macro in can_com_api.h"}},
      {"a lost piece leaves the other piece carrying the message", "can_com_api.h",
       [](std::string& t) { erase_line_with(t, "#define  DISPLAY_LEVEL_2\t"); }, true, {}},
      {"a signal missing from the CAN database", "can_com.dbc",
       [](std::string& t) { erase_line_with(t, " SG_ COOLANT_TEMP "); }, true,
       {"MESSAGE COOLANT_TEMP (line 141): no signal in can_com.dbc"}},
      {"a node missing from the CAN database", "can_com.dbc",
       [](std::string& t) {
         // The ten characters are the space and the nine letters of the name; the newline stays,
         // so the line keeps its end. Were the name absent, at would be npos and erase would
         // throw.
         const std::size_t at = t.find(" dashboard\n");
         t.erase(at, 10);
       },
       true, {"CANNODE dashboard (line 39): no node in can_com.dbc"}},
      // Only the application unit sees two headers of different modules together.
      {"a macro of can_com_def.h that can_drv_def.h defines too", "can_com_def.h",
       [](std::string& t) { t.insert(t.find("#endif"), "#define CAN_BAUDRATE ( 1 )\n"); }, false, {}},
      // Only the unit that includes can_com_api.h first meets this one.
      {"an access macro named like a type of the target's NM header", "can_com_api.h",
       [](std::string& t) {
         t.insert(t.find("#endif"), "#define  NodeCfgStsType\tapi_rcvdata[0].BRAKE_STATUS_def.BRAKE_PEDAL\n");
       },
       false, {}},
      {"an access macro that names a member the union lacks", "can_com_api.h",
       [](std::string& t) { erase_line_with(t, "UINT8\tBRAKE_PEDAL:1;"); }, false, {}},
      // Each unit compiles alone; only the link sees the table twice.
      {"a table defined in two sources", "can_drv_table.c",
       [](std::string& t) { append(t, "const UINT16 CAN_RCV_IDX_TBL[2] = { 0, 0 };\n"); },
       false, {}},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each fault starts from the intact output. The folder must go first, since fs::copy with
    // default options throws on a file that already exists.
    fs::remove_all(out());
    fs::copy(generated_->file("out"), out());
    edit(c.file, c.change);
    const compile_result compiled = compile_output(out());
    EXPECT_EQ(c.compiles, compiled.ok) << compiled.output;
    EXPECT_EQ(c.uncarried, uncarried_objects(example_text(), out(), ""));
  }
}

TEST_F(output_check, objects_the_tables_hold_once_count_twice_and_warnings_excuse) {
  std::string text = example_text();
  text.insert(text.rfind("};"), "\tCANCOM com2 { };\n\tCANDRV drv2 { BAUDRATE = 125; };\n");
  EXPECT_EQ((std::vector<std::string>{"CANCOM com2 (line 173): the tables hold only com",
                                      "CANDRV drv2 (line 174): the tables hold only driver"}),
            uncarried_objects(text, out(), ""));
  EXPECT_EQ(std::vector<std::string>{"CANDRV drv2 (line 174): the tables hold only driver"},
            uncarried_objects(text, out(), "nira: can_mw.oil:173: warning: `com2' is not generated [-Wx]\n"))
      << "a warning that names the object says it is not carried";
}

TEST(declared_objects, finds_declarations_outside_comments_and_directives) {
  const std::vector<declared_object> objects = declared_objects(
      "#include \"implementation.oil\" /* IPDU A { */\n"
      "CPU one {\n"
      "  // MESSAGE B {\n"
      "  IPDU C { CANID = 1; };  NETWORKMESSAGE D { IPDU = C; };\n"
      "  /* MESSAGE E {\n"
      "     */ MESSAGE F { NETWORKMESSAGE = D; };\n"
      "};\n"
      "CPU two { CANNODE G\n{ }; };\n");
  std::vector<std::string> seen;
  for (const declared_object& o : objects) seen.push_back(o.type + " " + o.name + " " + std::to_string(o.line));
  EXPECT_EQ((std::vector<std::string>{"IPDU C 4", "NETWORKMESSAGE D 4", "MESSAGE F 6", "CANNODE G 8"}), seen);
}

}  // namespace
}  // namespace nira_test
