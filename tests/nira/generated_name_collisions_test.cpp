// Names of the configuration that become C identifiers of the generated
// files, run as a user meets them: one rename in a small door configuration
// per case. A colliding name stops the run at its declaration with notes
// that say what else holds the identifier and where; a name that only looks
// like a generated one generates files that compile together with an
// application that uses every access macro.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/output_compile.h"
#include "support/process.h"
#include "support/text_edits.h"
#include "vedrin/message.h"

namespace nira_test {
namespace {

// The line numbers of the expected diagnostics count from its first line.
const char door_configuration[] =
    "#include \"implementation.oil\"\n"                                                   // 1
    "\n"                                                                                 // 2
    "CPU door_ecu {\n"                                                                   // 3
    "\tCANCOMMON common { MAINCYCLE = 10; };\n"                                          // 4
    "\tCANNODE door { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x120; }; };\n"            // 5
    "\tCANNODE body { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x130; }; };\n"       // 6
    "\tCANDRV driver { USESLEEPMODE = TRUE; USEPOLRCV = TRUE; RCVCANID = 0x130; };\n"    // 7
    "\tCANNM nm { TERROR = 1000; TWAITBUSSLEEP = 1500; USEMONITOR = TOB { TOBTIME = 500; }; "
    "NMUSESLEEP = TRUE; MYNODEID = 0; };\n"                                              // 8
    "\tCANCOM com { };\n"                                                                // 9
    "\tIPDU DOOR_STATUS {\n"                                                             // 10
    "\t\tSIZEINBITS = 16;\n"                                                             // 11
    "\t\tIPDUPROPERTY = SENT { TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; }; };\n"  // 12
    "\t\tCANID = 0x120;\n"                                                               // 13
    "\t\tMESSAGEFORMAT = CANID;\n"                                                       // 14
    "\t};\n"                                                                             // 15
    "\tIPDU BODY_COMMAND {\n"                                                            // 16
    "\t\tSIZEINBITS = 8;\n"                                                              // 17
    "\t\tIPDUPROPERTY = RECEIVED { TIMEOUT = 500; };\n"                                  // 18
    "\t\tCANID = 0x130;\n"                                                               // 19
    "\t};\n"                                                                             // 20
    "\tNETWORKMESSAGE NM_DOOR_OPEN { IPDU = DOOR_STATUS; BITPOSITION = 0; };\n"          // 21
    "\tNETWORKMESSAGE NM_WINDOW_POS { IPDU = DOOR_STATUS; BITPOSITION = 4; };\n"         // 22
    "\tNETWORKMESSAGE NM_LOCK { IPDU = BODY_COMMAND; BITPOSITION = 0; };\n"              // 23
    "\tMESSAGE DOOR_OPEN { MESSAGEPROPERTY = SEND; MESSAGESIZE = 1; NETWORKMESSAGE = NM_DOOR_OPEN; };\n"
    // 10 bits from bit 4: the pieces WINDOW_POS_1 (bits 4-7) and WINDOW_POS_2 (bits 8-13)
    "\tMESSAGE WINDOW_POS { MESSAGEPROPERTY = SEND; MESSAGESIZE = 10; NETWORKMESSAGE = NM_WINDOW_POS; };\n"
    "\tMESSAGE LOCK { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 2; NETWORKMESSAGE = NM_LOCK; };\n"
    "};\n";  // MESSAGEs on 24, 25, 26

// The driver and NM objects, for the runs of the COM module alone.
const char driver_and_nm_lines[] =
    "\tCANDRV driver { USESLEEPMODE = TRUE; USEPOLRCV = TRUE; RCVCANID = 0x130; };\n"
    "\tCANNM nm { TERROR = 1000; TWAITBUSSLEEP = 1500; USEMONITOR = TOB { TOBTIME = 500; }; "
    "NMUSESLEEP = TRUE; MYNODEID = 0; };\n";

process_result run_edit(const std::vector<text_edit>& edits, std::vector<std::string> args,
                        const scoped_temp_dir& work) {
  write_file(work.file("door.oil"), edited_everywhere(door_configuration, edits));
  args.insert(args.end(), {"-I", data_dir(), "-n", "out", "door.oil"});
  return run_nira(args, work.path());
}

struct collision_case {
  const char* what;
  std::vector<text_edit> edits;
  std::string err;  // the whole of standard error
  std::vector<std::string> options = {"-indirectnm_canmw"};
};

void run_cases(const std::vector<collision_case>& cases, const std::string& language_option) {
  for (const collision_case& c : cases) {
    SCOPED_TRACE(c.what);
    scoped_temp_dir work;
    write_file(work.file("out/.keep"), "");
    std::vector<std::string> args = c.options;
    if (!language_option.empty()) args.insert(args.begin(), language_option);
    const process_result r = run_edit(c.edits, args, work);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.err, r.err);
    EXPECT_FALSE(std::ifstream(work.file("out/can_com_api.h")).good()) << "a module file is left";
  }
}

TEST(generated_name_collisions, are_refused_at_the_declaration_that_takes_the_name) {
  const std::vector<collision_case> cases = {
      // ---- names made from other objects ----
      {"a MESSAGE named like the piece of a split MESSAGE",
       {{"MESSAGE LOCK", "MESSAGE WINDOW_POS_2"}},
       "nira: door.oil:26: error: MESSAGE `WINDOW_POS_2' collides with the generated C identifier "
       "`WINDOW_POS_2'\n"
       "nira: door.oil:25: note: MESSAGE `WINDOW_POS' is declared here: it crosses a byte boundary, "
       "and can_com_api.h holds its piece `WINDOW_POS_2'\n"
       "nira: note: rename MESSAGE `WINDOW_POS_2'\n"},
      {"a CANNODE declared before the MESSAGE whose piece it names: the node takes the blame",
       {{"CANNODE body", "CANNODE WINDOW_POS_1"}},
       "nira: door.oil:6: error: CANNODE `WINDOW_POS_1' collides with the generated C identifier "
       "`WINDOW_POS_1'\n"
       "nira: door.oil:25: note: MESSAGE `WINDOW_POS' is declared here: it crosses a byte boundary, "
       "and can_com_api.h holds its piece `WINDOW_POS_1'\n"
       "nira: note: rename CANNODE `WINDOW_POS_1'\n"},
      {"a MESSAGE named like an IPDU's frame structure",
       {{"MESSAGE LOCK", "MESSAGE DOOR_STATUS_def"}},
       "nira: door.oil:26: error: MESSAGE `DOOR_STATUS_def' collides with the generated C "
       "identifier `DOOR_STATUS_def'\n"
       "nira: door.oil:10: note: IPDU `DOOR_STATUS' is declared here: can_com_api.h holds its "
       "frame structure `DOOR_STATUS_def'\n"
       "nira: note: rename MESSAGE `DOOR_STATUS_def'\n"},
      {"a CANNODE named like a later IPDU's frame structure",
       {{"CANNODE body", "CANNODE BODY_COMMAND_def"}},
       "nira: door.oil:6: error: CANNODE `BODY_COMMAND_def' collides with the generated C "
       "identifier `BODY_COMMAND_def'\n"
       "nira: door.oil:16: note: IPDU `BODY_COMMAND' is declared here: can_com_api.h holds its "
       "frame structure `BODY_COMMAND_def'\n"
       "nira: note: rename CANNODE `BODY_COMMAND_def'\n"},
      // ---- fixed names of the generated files ----
      {"the data union's type", {{"MESSAGE LOCK", "MESSAGE APIDataType"}},
       "nira: door.oil:26: error: MESSAGE `APIDataType' collides with the generated C identifier "
       "`APIDataType'\n"
       "nira: note: `APIDataType' is generated in can_com_api.h\n"
       "nira: note: rename MESSAGE `APIDataType'\n"},
      {"a send buffer", {{"MESSAGE DOOR_OPEN", "MESSAGE api_snddata"}},
       "nira: door.oil:24: error: MESSAGE `api_snddata' collides with the generated C identifier "
       "`api_snddata'\n"
       "nira: note: `api_snddata' is generated in can_com_api.h\n"
       "nira: note: rename MESSAGE `api_snddata'\n"},
      {"a node named like a member of the data union", {{"CANNODE body", "CANNODE byte"}},
       "nira: door.oil:6: error: CANNODE `byte' collides with the generated C identifier `byte'\n"
       "nira: note: `byte' is generated in can_com_api.h\n"
       "nira: note: rename CANNODE `byte'\n"},
      {"a table size of can_com_def.h", {{"MESSAGE LOCK", "MESSAGE CAN_COM_NUM_SNDDATA"}},
       "nira: door.oil:26: error: MESSAGE `CAN_COM_NUM_SNDDATA' collides with the generated C "
       "identifier `CAN_COM_NUM_SNDDATA'\n"
       "nira: note: `CAN_COM_NUM_SNDDATA' is generated in can_com_def.h\n"
       "nira: note: rename MESSAGE `CAN_COM_NUM_SNDDATA'\n"},
      {"a driver macro, in a run that writes no driver file",
       {{"MESSAGE LOCK", "MESSAGE CAN_BAUDRATE"}, {driver_and_nm_lines, ""}},
       "nira: door.oil:24: error: MESSAGE `CAN_BAUDRATE' collides with the generated C identifier "
       "`CAN_BAUDRATE'\n"
       "nira: note: `CAN_BAUDRATE' is generated in can_drv_def.h\n"
       "nira: note: rename MESSAGE `CAN_BAUDRATE'\n",
       {"-indirectnm_cancom"}},
      {"an NM macro taken by a node", {{"CANNODE body", "CANNODE CAN_NM_MONITOR"}},
       "nira: door.oil:6: error: CANNODE `CAN_NM_MONITOR' collides with the generated C identifier "
       "`CAN_NM_MONITOR'\n"
       "nira: note: `CAN_NM_MONITOR' is generated in can_nm_def.h\n"
       "nira: note: rename CANNODE `CAN_NM_MONITOR'\n"},
      {"a table of can_drv_table.c", {{"MESSAGE LOCK", "MESSAGE CAN_SLOTID_TABLE"}},
       "nira: door.oil:26: error: MESSAGE `CAN_SLOTID_TABLE' collides with the generated C "
       "identifier `CAN_SLOTID_TABLE'\n"
       "nira: note: `CAN_SLOTID_TABLE' is generated in can_drv_table.c\n"
       "nira: note: rename MESSAGE `CAN_SLOTID_TABLE'\n"},
      {"an include guard", {{"CANNODE body", "CANNODE CAN_COM_API_H"}},
       "nira: door.oil:6: error: CANNODE `CAN_COM_API_H' collides with the generated C identifier "
       "`CAN_COM_API_H'\n"
       "nira: note: `CAN_COM_API_H' is generated in can_com_api.h\n"
       "nira: note: rename CANNODE `CAN_COM_API_H'\n"},
      // ---- identifiers of the target headers the generated files use ----
      {"a type of can_cmn.h", {{"MESSAGE LOCK", "MESSAGE UINT8"}},
       "nira: door.oil:26: error: MESSAGE `UINT8' collides with the generated C identifier `UINT8'\n"
       "nira: note: `UINT8' is declared in the target header can_cmn.h, which the generated files "
       "include\n"
       "nira: note: rename MESSAGE `UINT8'\n"},
      {"a row constant of can_com_ext.h", {{"CANNODE body", "CANNODE CAN_COM_NO_USE"}},
       "nira: door.oil:6: error: CANNODE `CAN_COM_NO_USE' collides with the generated C identifier "
       "`CAN_COM_NO_USE'\n"
       "nira: note: `CAN_COM_NO_USE' is declared in the target header can_com_ext.h, which the "
       "generated files include\n"
       "nira: note: rename CANNODE `CAN_COM_NO_USE'\n"},
      {"a driver setting no run here selects", {{"MESSAGE LOCK", "MESSAGE CAN_DRV_1000KBPS"}},
       "nira: door.oil:26: error: MESSAGE `CAN_DRV_1000KBPS' collides with the generated C "
       "identifier `CAN_DRV_1000KBPS'\n"
       "nira: note: `CAN_DRV_1000KBPS' is declared in the target header can_drv_csw.h, which the "
       "generated files include\n"
       "nira: note: rename MESSAGE `CAN_DRV_1000KBPS'\n"},
      {"a target header's include guard", {{"CANNODE body", "CANNODE CAN_DRV_EXT_H"}},
       "nira: door.oil:6: error: CANNODE `CAN_DRV_EXT_H' collides with the generated C identifier "
       "`CAN_DRV_EXT_H'\n"
       "nira: note: `CAN_DRV_EXT_H' is declared in the target header can_drv_ext.h, which the "
       "generated files include\n"
       "nira: note: rename CANNODE `CAN_DRV_EXT_H'\n"},
      {"the preprocessor's operator: every node is a macro", {{"CANNODE body", "CANNODE defined"}},
       "nira: door.oil:6: error: CANNODE `defined' collides with the generated C identifier "
       "`defined'\n"
       "nira: note: `defined' is a word the C compiler keeps for itself (the preprocessor's "
       "operator or a keyword since C11): no macro can have its name\n"
       "nira: note: rename CANNODE `defined'\n"},
      {"a keyword since C11", {{"MESSAGE LOCK", "MESSAGE _Static_assert"}},
       "nira: door.oil:26: warning: `_Static_assert' is reserved identifier in language C\n"
       "nira: door.oil:26: error: MESSAGE `_Static_assert' collides with the generated C "
       "identifier `_Static_assert'\n"
       "nira: note: `_Static_assert' is a word the C compiler keeps for itself (the "
       "preprocessor's operator or a keyword since C11): no macro can have its name\n"
       "nira: note: rename MESSAGE `_Static_assert'\n"},
      // ---- padding bit-fields ----
      {"a padding name this frame uses", {{"MESSAGE LOCK", "MESSAGE reserved1"}},
       "nira: door.oil:26: error: MESSAGE `reserved1' collides with the generated C identifier "
       "`reserved1'\n"
       "nira: note: `reserved1' is a padding bit-field name of the frame structures in "
       "can_com_api.h: `reserved' followed by a number is kept for them\n"
       "nira: note: rename MESSAGE `reserved1'\n"},
      {"a padding name no frame uses yet", {{"CANNODE body", "CANNODE reserved12"}},
       "nira: door.oil:6: error: CANNODE `reserved12' collides with the generated C identifier "
       "`reserved12'\n"
       "nira: note: `reserved12' is a padding bit-field name of the frame structures in "
       "can_com_api.h: `reserved' followed by a number is kept for them\n"
       "nira: note: rename CANNODE `reserved12'\n"},
  };
  run_cases(cases, "");
}

std::string japanese(const char* utf8) { return vedrin::cp932(utf8); }

TEST(generated_name_collisions, speak_japanese_with_lj) {
  const std::vector<collision_case> cases = {
      {"a split MESSAGE's piece",
       {{"MESSAGE LOCK", "MESSAGE WINDOW_POS_2"}},
       japanese("nira: door.oil:26: エラー: MESSAGE `WINDOW_POS_2'は生成されるCの識別子"
                "`WINDOW_POS_2'と衝突します\n"
                "nira: door.oil:25: 注記: MESSAGE `WINDOW_POS'はここで宣言されています。"
                "バイト境界をまたぐため、can_com_api.hはその一部を`WINDOW_POS_2'として持ちます\n"
                "nira: 注記: MESSAGE `WINDOW_POS_2'の名前を変えてください\n")},
      {"a frame structure",
       {{"MESSAGE LOCK", "MESSAGE DOOR_STATUS_def"}},
       japanese("nira: door.oil:26: エラー: MESSAGE `DOOR_STATUS_def'は生成されるCの識別子"
                "`DOOR_STATUS_def'と衝突します\n"
                "nira: door.oil:10: 注記: IPDU `DOOR_STATUS'はここで宣言されています。"
                "can_com_api.hはそのフレーム構造体`DOOR_STATUS_def'を持ちます\n"
                "nira: 注記: MESSAGE `DOOR_STATUS_def'の名前を変えてください\n")},
      {"a generated macro",
       {{"CANNODE body", "CANNODE CAN_BAUDRATE"}},
       japanese("nira: door.oil:6: エラー: CANNODE `CAN_BAUDRATE'は生成されるCの識別子"
                "`CAN_BAUDRATE'と衝突します\n"
                "nira: 注記: `CAN_BAUDRATE'はcan_drv_def.hに生成されます\n"
                "nira: 注記: CANNODE `CAN_BAUDRATE'の名前を変えてください\n")},
      {"a target identifier",
       {{"MESSAGE LOCK", "MESSAGE CAN_TRUE"}},
       japanese("nira: door.oil:26: エラー: MESSAGE `CAN_TRUE'は生成されるCの識別子"
                "`CAN_TRUE'と衝突します\n"
                "nira: 注記: `CAN_TRUE'は生成ファイルがインクルードするターゲットのヘッダ"
                "can_cmn.hで宣言されています\n"
                "nira: 注記: MESSAGE `CAN_TRUE'の名前を変えてください\n")},
      {"the preprocessor's operator",
       {{"MESSAGE LOCK", "MESSAGE defined"}},
       japanese("nira: door.oil:26: エラー: MESSAGE `defined'は生成されるCの識別子"
                "`defined'と衝突します\n"
                "nira: 注記: `defined'はCコンパイラ自身の語です(プリプロセッサの演算子か"
                "C11からのキーワード): マクロの名前にはできません\n"
                "nira: 注記: MESSAGE `defined'の名前を変えてください\n")},
      {"a padding name",
       {{"MESSAGE LOCK", "MESSAGE reserved2"}},
       japanese("nira: door.oil:26: エラー: MESSAGE `reserved2'は生成されるCの識別子"
                "`reserved2'と衝突します\n"
                "nira: 注記: `reserved2'はcan_com_api.hのフレーム構造体の予約ビットフィールドの"
                "名前です: `reserved'に数字が続く名前はそれらのために予約されています\n"
                "nira: 注記: MESSAGE `reserved2'の名前を変えてください\n")},
  };
  run_cases(cases, "-lj");
}

TEST(generated_name_collisions, names_that_only_look_generated_compile_with_an_application) {
  SKIP_COMPILING_ON_WINDOWS();
  scoped_temp_dir work;
  write_file(work.file("out/.keep"), "");
  const process_result r = run_edit(
      {// Names that no generated file holds: other case, no number or one
       // no rule makes, a piece beyond the last, and names of objects
       // that never become C identifiers.
       {"CANNODE door", "CANNODE can_baudrate"},
       {"CANNODE body", "CANNODE reserved0"},
       {"MESSAGE DOOR_OPEN", "MESSAGE reserved"},
       {"MESSAGE LOCK", "MESSAGE WINDOW_POS_3"},
       {"DOOR_STATUS", "APIDataType"},
       {"BODY_COMMAND", "CAN_BAUDRATE"},
       {"NM_LOCK", "CAN_COM_NUM_SNDDATA"},
       {"CANCOM com", "CANCOM api_snddata"},
       {"CANDRV driver", "CANDRV UINT8"},
       {"CANNM nm", "CANNM WINDOW_POS_2"},
       {"CANCOMMON common", "CANCOMMON CAN_TRUE"}},
      {"-indirectnm_canmw"}, work);
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.err);
  const std::string api_header = read_generated(work.file("out/can_com_api.h"));
  ASSERT_NE(std::string::npos, api_header.find("WINDOW_POS_3")) << "the near misses are not in the C";
  const compile_result compiled = compile_output(work.file("out"));
  EXPECT_TRUE(compiled.ok) << compiled.output;
}

}  // namespace
}  // namespace nira_test
