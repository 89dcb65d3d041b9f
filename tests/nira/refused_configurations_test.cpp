// Configurations the modules would turn into files that lack what was
// declared, or carry it twice, are refused at the line that causes it:
// a reference to an object of another type (the signal would drop out of
// its frame, the DBC file and the API), a second object of a type the
// tables hold once, and anything after the CPU section (read by nobody).
// One edit of a valid whole-middleware configuration per case; each pins
// the whole of standard error in English and with -lj, the exit status,
// and that no output folder is left.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "support/text_edits.h"
#include "vedrin/message.h"

namespace nira_test {
namespace {

// A mirror ECU with every module (-indirectnm_canmw); the line numbers of
// the cases count from its first line.
const char mirror_configuration[] =
    "#include \"implementation.oil\"\n"                                                    // 1
    "\n"                                                                                  // 2
    "CPU mirror_ecu {\n"                                                                  // 3
    "\tCANCOMMON common { MAINCYCLE = 10; };\n"                                           // 4
    "\tCANNODE mirror { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x140; }; };\n"           // 5
    "\tCANNODE bcm { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x150; }; };\n"         // 6
    "\tCANDRV driver { RCVCANID = 0x150; };\n"                                            // 7
    "\tCANNM nm { };\n"                                                                   // 8
    "\tCANCOM com { };\n"                                                                 // 9
    "\tIPDU MIRROR_STATUS { SIZEINBITS = 16; IPDUPROPERTY = SENT { TRANSMISSIONMODE = "
    "PERIODIC { TIMEPERIOD = 100; }; }; CANID = 0x140; MESSAGEFORMAT = CANID; };\n"       // 10
    "\tIPDU MIRROR_COMMAND { SIZEINBITS = 8; IPDUPROPERTY = RECEIVED { TIMEOUT = 500; }; "
    "CANID = 0x150; MESSAGEFORMAT = CANID; };\n"                                          // 11
    "\tNETWORKMESSAGE NM_MIRROR_POS { IPDU = MIRROR_STATUS; BITPOSITION = 0; };\n"        // 12
    "\tNETWORKMESSAGE NM_MIRROR_HEAT { IPDU = MIRROR_STATUS; BITPOSITION = 8; };\n"       // 13
    "\tNETWORKMESSAGE NM_FOLD_CMD { IPDU = MIRROR_COMMAND; BITPOSITION = 0; };\n"         // 14
    "\tMESSAGE MIRROR_POS { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8; NETWORKMESSAGE = "
    "NM_MIRROR_POS; };\n"                                                                 // 15
    "\tMESSAGE MIRROR_HEAT { MESSAGEPROPERTY = SEND; MESSAGESIZE = 1; NETWORKMESSAGE = "
    "NM_MIRROR_HEAT; };\n"                                                                // 16
    "\tMESSAGE FOLD_CMD { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 2; NETWORKMESSAGE = "
    "NM_FOLD_CMD; };\n"                                                                   // 17
    "};\n";                                                                               // 18

// The text goes into the scratch directory as mirror.oil and nira runs there with relative names.
// So its messages begin with "nira: mirror.oil:" whatever the directory is called, and its output
// goes to "out" beside the input. data_dir() is the include directory given for the #include in
// the configuration's first line.
process_result run_on(const std::string& text, bool japanese, const scoped_temp_dir& work) {
  write_file(work.file("mirror.oil"), text);
  std::vector<std::string> args = {"-indirectnm_canmw", "-I", data_dir(), "-n", "out", "mirror.oil"};
  // The switch goes in front of the whole list, so that -I and -n stay directly before the values
  // that belong to them.
  if (japanese) args.insert(args.begin(), "-lj");
  return run_nira(args, work.path());
}

// The unedited configuration has to pass first. Without this, a refusal in the table below could
// come from a fault in the base text rather than from the edit of the case.
TEST(refused_configurations, the_mirror_configuration_generates_every_file) {
  scoped_temp_dir work;
  const process_result r = run_on(mirror_configuration, false, work);
  EXPECT_EQ(0, r.status);
  // A warning about the base would also turn up in the refused runs, where the whole of standard
  // error is compared.
  EXPECT_EQ("", r.err);
  // A generated header in "out" shows that these arguments do create the folder. That gives the
  // check for a missing "out" in the refused cases its meaning.
  EXPECT_TRUE(std::filesystem::exists(work.file("out/can_com_api.h")));
}

// One row of the table below. The edits are applied to mirror_configuration, and the result is run
// once in each language against the two expected texts.
struct refusal_case {
  const char* what;
  // Pairs of a text to find and its replacement. A replacement without a line break keeps the
  // numbers in the margin of the configuration valid; one that adds lines pushes everything behind
  // it down, and the expected positions must count those lines.
  std::vector<text_edit> edits;
  std::string english;   // the whole of standard error
  // Converted to CP932 before the comparison, because that is the encoding the program writes.
  std::string japanese;  // the same with -lj, written here in UTF-8
};

TEST(refused_configurations, end_at_the_line_that_causes_them) {
  const std::string mirror_heat = "NM_MIRROR_HEAT { IPDU = MIRROR_STATUS";
  // The shared notes leave out the "nira: mirror.oil:N: " in front, since the line differs from
  // case to case: 13 for NM_MIRROR_HEAT, 14 for NM_FOLD_CMD. The objects are listed in the order
  // of their declaration, so reordering the two IPDU lines of the configuration changes this text.
  const std::string ipdus_en = "note: the IPDU objects are MIRROR_STATUS, MIRROR_COMMAND\n";
  const std::string ipdus_ja = "注記: IPDUオブジェクトはMIRROR_STATUS, MIRROR_COMMANDです\n";
  // This note goes to the line of the closing brace, which moves with the edit: 18 when words are
  // added at the end, 15 when a second section starts before MIRROR_POS, and 17 when the brace
  // comes before FOLD_CMD.
  const std::string closed_en =
      "note: the CPU section `mirror_ecu' ends here; every object goes inside its braces\n";
  const std::string closed_ja =
      "注記: CPUセクション`mirror_ecu'はここで終わっています。オブジェクトはすべてその中括弧の中に書きます\n";
  const std::vector<refusal_case> cases = {
      // ---- a reference to an object of another type ----
      {"a network message whose IPDU names a MESSAGE",
       {{mirror_heat, "NM_MIRROR_HEAT { IPDU = MIRROR_POS"}},
       "nira: mirror.oil:13: error: `IPDU' of NETWORKMESSAGE `NM_MIRROR_HEAT' must name an object "
       "of type IPDU, but `MIRROR_POS' is of type MESSAGE\n"
       "nira: mirror.oil:13: " + ipdus_en,
       "nira: mirror.oil:13: エラー: NETWORKMESSAGE `NM_MIRROR_HEAT'の`IPDU'にはIPDU型のオブジェクトを"
       "指定しなければなりませんが、`MIRROR_POS'はMESSAGE型です\n"
       "nira: mirror.oil:13: " + ipdus_ja},
      {"a network message whose IPDU names a CANNODE",
       {{mirror_heat, "NM_MIRROR_HEAT { IPDU = bcm"}},
       "nira: mirror.oil:13: error: `IPDU' of NETWORKMESSAGE `NM_MIRROR_HEAT' must name an object "
       "of type IPDU, but `bcm' is of type CANNODE\n"
       "nira: mirror.oil:13: " + ipdus_en,
       "nira: mirror.oil:13: エラー: NETWORKMESSAGE `NM_MIRROR_HEAT'の`IPDU'にはIPDU型のオブジェクトを"
       "指定しなければなりませんが、`bcm'はCANNODE型です\n"
       "nira: mirror.oil:13: " + ipdus_ja},
      {"a network message whose IPDU names another network message",
       {{"NM_FOLD_CMD { IPDU = MIRROR_COMMAND", "NM_FOLD_CMD { IPDU = NM_MIRROR_POS"}},
       "nira: mirror.oil:14: error: `IPDU' of NETWORKMESSAGE `NM_FOLD_CMD' must name an object of "
       "type IPDU, but `NM_MIRROR_POS' is of type NETWORKMESSAGE\n"
       "nira: mirror.oil:14: " + ipdus_en,
       "nira: mirror.oil:14: エラー: NETWORKMESSAGE `NM_FOLD_CMD'の`IPDU'にはIPDU型のオブジェクトを"
       "指定しなければなりませんが、`NM_MIRROR_POS'はNETWORKMESSAGE型です\n"
       "nira: mirror.oil:14: " + ipdus_ja},
      {"a message naming itself as its network message: the one whose name holds it",
       {{"NETWORKMESSAGE = NM_FOLD_CMD", "NETWORKMESSAGE = FOLD_CMD"}},
       "nira: mirror.oil:17: error: `NETWORKMESSAGE' of MESSAGE `FOLD_CMD' must name an object of "
       "type NETWORKMESSAGE, but `FOLD_CMD' is of type MESSAGE\n"
       "nira: mirror.oil:17: note: did you mean `NM_FOLD_CMD'?\n",
       "nira: mirror.oil:17: エラー: MESSAGE `FOLD_CMD'の`NETWORKMESSAGE'にはNETWORKMESSAGE型の"
       "オブジェクトを指定しなければなりませんが、`FOLD_CMD'はMESSAGE型です\n"
       "nira: mirror.oil:17: 注記: `NM_FOLD_CMD'の誤りではありませんか?\n"},
      {"a message naming its IPDU as its network message",
       {{"NETWORKMESSAGE = NM_FOLD_CMD", "NETWORKMESSAGE = MIRROR_COMMAND"}},
       "nira: mirror.oil:17: error: `NETWORKMESSAGE' of MESSAGE `FOLD_CMD' must name an object of "
       "type NETWORKMESSAGE, but `MIRROR_COMMAND' is of type IPDU\n"
       "nira: mirror.oil:17: note: the NETWORKMESSAGE objects are NM_MIRROR_POS, NM_MIRROR_HEAT, "
       "NM_FOLD_CMD\n",
       "nira: mirror.oil:17: エラー: MESSAGE `FOLD_CMD'の`NETWORKMESSAGE'にはNETWORKMESSAGE型の"
       "オブジェクトを指定しなければなりませんが、`MIRROR_COMMAND'はIPDU型です\n"
       "nira: mirror.oil:17: 注記: NETWORKMESSAGEオブジェクトはNM_MIRROR_POS, NM_MIRROR_HEAT, "
       "NM_FOLD_CMDです\n"},
      // ---- a second object of a type the tables hold once ----
      {"a second CANDRV on channel 1 with its own identifier",
       {{"\tCANNM nm", "\tCANDRV driver1 { CHANNEL = 1; BAUDRATE = 500; PORTIN = 95; PORTOUT = 96; "
                      "RCVCANID = 0x160; };\n\tCANNM nm"}},
       "nira: mirror.oil:8: error: too many CANDRV objects\n"
       "nira: mirror.oil:7: note: the first CANDRV object is `driver', declared here; a "
       "configuration holds one CANDRV object\n",
       "nira: mirror.oil:8: エラー: CANDRVオブジェクトが多すぎます\n"
       "nira: mirror.oil:7: 注記: 最初のCANDRVオブジェクト`driver'はここで宣言されています。"
       "CANDRVオブジェクトは1つだけ指定できます\n"},
      {"a second CANNM",
       {{"\tCANCOM com", "\tCANNM nm2 { TERROR = 2000; };\n\tCANCOM com"}},
       "nira: mirror.oil:9: error: too many CANNM objects\n"
       "nira: mirror.oil:8: note: the first CANNM object is `nm', declared here; a configuration "
       "holds one CANNM object\n",
       "nira: mirror.oil:9: エラー: CANNMオブジェクトが多すぎます\n"
       "nira: mirror.oil:8: 注記: 最初のCANNMオブジェクト`nm'はここで宣言されています。"
       "CANNMオブジェクトは1つだけ指定できます\n"},
      {"a second CANCOM",
       {{"\tIPDU MIRROR_STATUS", "\tCANCOM com2 { SNDQUEUENUM = 8; };\n\tIPDU MIRROR_STATUS"}},
       "nira: mirror.oil:10: error: too many CANCOM objects\n"
       "nira: mirror.oil:9: note: the first CANCOM object is `com', declared here; a configuration "
       "holds one CANCOM object\n",
       "nira: mirror.oil:10: エラー: CANCOMオブジェクトが多すぎます\n"
       "nira: mirror.oil:9: 注記: 最初のCANCOMオブジェクト`com'はここで宣言されています。"
       "CANCOMオブジェクトは1つだけ指定できます\n"},
      {"a second CANCOMMON with another main cycle",
       {{"\tCANNODE mirror", "\tCANCOMMON common2 { MAINCYCLE = 20; };\n\tCANNODE mirror"}},
       "nira: mirror.oil:5: error: too many CANCOMMON objects\n"
       "nira: mirror.oil:4: note: the first CANCOMMON object is `common', declared here; a "
       "configuration holds one CANCOMMON object\n",
       "nira: mirror.oil:5: エラー: CANCOMMONオブジェクトが多すぎます\n"
       "nira: mirror.oil:4: 注記: 最初のCANCOMMONオブジェクト`common'はここで宣言されています。"
       "CANCOMMONオブジェクトは1つだけ指定できます\n"},
      // ---- anything after the CPU section ----
      {"words after the section",
       {{"NM_FOLD_CMD; };\n};\n", "NM_FOLD_CMD; };\n};\ngarbage here ;;; {\n"}},
       "nira: mirror.oil:19: error: syntax error before `garbage'\n"
       "nira: mirror.oil:18: " + closed_en,
       "nira: mirror.oil:19: エラー: `garbage'の直前で文法エラー\n"
       "nira: mirror.oil:18: " + closed_ja},
      {"the messages moved into a second CPU section",
       {{"\tMESSAGE MIRROR_POS", "};\nCPU other {\n\tMESSAGE MIRROR_POS"}},
       "nira: mirror.oil:16: error: syntax error before `CPU'\n"
       "nira: mirror.oil:15: " + closed_en +
       "nira: mirror.oil:16: note: a configuration has one CPU section: move these objects into "
       "`mirror_ecu'\n",
       "nira: mirror.oil:16: エラー: `CPU'の直前で文法エラー\n"
       "nira: mirror.oil:15: " + closed_ja +
       "nira: mirror.oil:16: 注記: 設定ファイルのCPUセクションは1つだけです。これらのオブジェクトは"
       "`mirror_ecu'の中に移してください\n"},
      {"a `};' typed one line too early",
       {{"\tMESSAGE FOLD_CMD", "};\n\tMESSAGE FOLD_CMD"}},
       "nira: mirror.oil:18: error: syntax error before `MESSAGE'\n"
       "nira: mirror.oil:17: " + closed_en,
       "nira: mirror.oil:18: エラー: `MESSAGE'の直前で文法エラー\n"
       "nira: mirror.oil:17: " + closed_ja},
  };
  // Both languages run on the same edited text, so the positions in the two expected texts of a
  // row must agree.
  for (const refusal_case& c : cases) {
    // The trace names the case but not the language; which of the two runs failed shows in the
    // expected text of the failure.
    SCOPED_TRACE(c.what);
    for (bool japanese : {false, true}) {
      // A new directory for each run: an "out" left behind by one run would otherwise be blamed on
      // the next.
      scoped_temp_dir work;
      const process_result r = run_on(edited(mirror_configuration, c.edits), japanese, work);
      EXPECT_EQ(1, r.status);
      // The expected Japanese is encoded rather than the output decoded, so the bytes themselves
      // are compared. The English texts are plain ASCII and need no conversion. Comparing the
      // whole stream also catches a second error that follows from the first, or a note that has
      // gone missing.
      EXPECT_EQ(japanese ? vedrin::utf8_to_cp932(c.japanese) : c.english, r.err);
      // The folder itself must be absent, not merely empty: a refused configuration has to end the
      // run before the output directory is created, or the directory has to be removed again.
      EXPECT_FALSE(std::filesystem::exists(work.file("out"))) << "an output folder is left";
    }
  }
}

}  // namespace
}  // namespace nira_test
