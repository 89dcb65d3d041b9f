// Lint warnings, end to end: edits of one valid door/body configuration of
// the whole middleware. Each edit that breaks what the configuration means
// pins the warning line and the facts its notes must name; each near miss
// must stay silent. A warning never stops the run, -Wno-<name> silences
// it, -Werror makes it an error that leaves no module file.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nira/run_fixture.h"
#include "support/process.h"
#include "support/text_edits.h"
#include "vedrin/message.h"

namespace {

// The line numbers of the warnings below count from the first line.
const char* const door_body =
    "#include \"implementation.oil\"\n"                                                 // 1
    "CPU door_ecu {\n"                                                                  // 2
    "  CANCOMMON common { MAINCYCLE = 10; };\n"                                         // 3
    "  CANNODE door { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x120; }; };\n"           // 4
    "  CANNODE body { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x121; }; };\n"      // 5
    "  CANDRV driver { USESLEEPMODE = TRUE; RCVCANID = 0x121; };\n"                     // 6
    "  CANNM nm { USEMONITOR = TOB { TOBTIME = 500; }; NMUSESLEEP = TRUE; MYNODEID = 0; };\n"  // 7
    "  CANCOM com { };\n"                                                               // 8
    "  IPDU DOOR_STATUS {\n"                                                            // 9
    "    SIZEINBITS = 16;\n"                                                            // 10
    "    IPDUPROPERTY = SENT {\n"                                                       // 11
    "      TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; TIMEOFFSET = 20; };\n"       // 12
    "    };\n"                                                                          // 13
    "    CANID = 0x120;\n"                                                              // 14
    "  };\n"                                                                            // 15
    "  IPDU BODY_COMMAND {\n"                                                           // 16
    "    SIZEINBITS = 8;\n"                                                             // 17
    "    IPDUPROPERTY = RECEIVED { TIMEOUT = 300; };\n"                                 // 18
    "    CANID = 0x121;\n"                                                              // 19
    "  };\n"                                                                            // 20
    "  NETWORKMESSAGE NM_DOOR_OPEN { IPDU = DOOR_STATUS; BITPOSITION = 0; };\n"         // 21
    "  NETWORKMESSAGE NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 8; };\n"            // 22
    "  NETWORKMESSAGE NM_LOCK { IPDU = BODY_COMMAND; BITPOSITION = 0; };\n"             // 23
    "  MESSAGE DOOR_OPEN { MESSAGEPROPERTY = SEND; MESSAGESIZE = 1;\n"                  // 24
    "    NETWORKMESSAGE = NM_DOOR_OPEN; };\n"                                           // 25
    "  MESSAGE WINDOW_POSITION { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8;\n"            // 26
    "    INITIALVALUE = 0x80; NETWORKMESSAGE = NM_WINDOW; };\n"                         // 27
    "  MESSAGE LOCK_REQUEST { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 2;\n"            // 28
    "    INITIALVALUE = 1; NETWORKMESSAGE = NM_LOCK; };\n"                              // 29
    "};\n";

// Names relative to the out folder: the full set a run with -indirectnm_canmw must write. Both
// predicates of the fixture walk this list, so a module file missing from it would go unchecked in
// each of them.
const std::vector<std::string> module_files = {
    "can_drv_def.h", "can_drv_table.c", "can_nm_def.h",  "can_nm_table.c",
    "can_com_def.h", "can_com_table.c", "can_com_api.h", "can_com_api.c"};

struct firing_case {
  const char* name;  // the lint warning
  std::vector<nira_test::text_edit> edits;
  const char* line;                      // the whole warning line
  // Substrings looked for in all the notes together, so neither their order nor the note they
  // stand in is checked. A fact may end in a newline to pin the end of a list: `receives 0x121\n`
  // fails if another identifier follows.
  std::vector<const char*> note_facts;  // each in the note lines after it
};

const std::vector<firing_case> firing_cases = {
    {"initial-value",
     {{"INITIALVALUE = 0x80", "INITIALVALUE = 0x1FF"}},
     "nira: config.oil:27: warning: INITIALVALUE 0x1FF of `WINDOW_POSITION' does not fit in "
     "MESSAGESIZE 8: 0xFF is sent [-Winitial-value]",
     {"config.oil:26: note: ", "MESSAGESIZE 8 holds 0 to 0xFF", "MESSAGESIZE = 9"}},
    // A received signal: what the application reads, not what is sent.
    {"initial-value",
     {{"INITIALVALUE = 1;", "INITIALVALUE = 4;"}},
     "nira: config.oil:29: warning: INITIALVALUE 0x4 of `LOCK_REQUEST' does not fit in "
     "MESSAGESIZE 2: 0x0 is read until the first frame arrives [-Winitial-value]",
     {"MESSAGESIZE 2 holds 0 to 0x3", "MESSAGESIZE = 3"}},
    {"shared-networkmessage",
     {{"INITIALVALUE = 0x80; NETWORKMESSAGE = NM_WINDOW;", "NETWORKMESSAGE = NM_DOOR_OPEN;"},
      {"  NETWORKMESSAGE NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 8; };\n", ""}},
     "nira: config.oil:26: warning: MESSAGE `WINDOW_POSITION' is in no frame: NETWORKMESSAGE "
     "`NM_DOOR_OPEN' carries `DOOR_OPEN' already [-Wshared-networkmessage]",
     {"config.oil:24: note: `DOOR_OPEN' names `NM_DOOR_OPEN' first",
      "give `WINDOW_POSITION' a NETWORKMESSAGE of its own"}},
    {"main-cycle",
     {{"TIMEPERIOD = 100", "TIMEPERIOD = 105"}},
     "nira: config.oil:12: warning: TIMEPERIOD 105 of `DOOR_STATUS' is not a multiple of "
     "MAINCYCLE 10 [-Wmain-cycle]",
     {"config.oil:3: note: MAINCYCLE of `common' is 10", "are 100 and 110"}},
    {"main-cycle",
     {{"TIMEOFFSET = 20", "TIMEOFFSET = 25"}},
     "nira: config.oil:12: warning: TIMEOFFSET 25 of `DOOR_STATUS' is not a multiple of "
     "MAINCYCLE 10 [-Wmain-cycle]",
     {"are 20 and 30"}},
    {"main-cycle",
     {{"TIMEOUT = 300", "TIMEOUT = 5"}},
     "nira: config.oil:18: warning: TIMEOUT 5 of `BODY_COMMAND' is not a multiple of "
     "MAINCYCLE 10 [-Wmain-cycle]",
     {"nearest multiple of 5 above 0 is 10"}},
    {"main-cycle",
     {{"TOBTIME = 500", "TOBTIME = 505"}},
     "nira: config.oil:7: warning: TOBTIME 505 of `nm' is not a multiple of MAINCYCLE 10 "
     "[-Wmain-cycle]",
     {"are 500 and 510"}},
    {"unreceived-canid",
     {{"  NETWORKMESSAGE NM_DOOR_OPEN",
       "  IPDU BODY_STATUS { SIZEINBITS = 8; IPDUPROPERTY = RECEIVED { }; CANID = 0x122; };\n"
       "  NETWORKMESSAGE NM_LIGHT { IPDU = BODY_STATUS; BITPOSITION = 0; };\n"
       "  MESSAGE LIGHT_ON { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 1; NETWORKMESSAGE = NM_LIGHT; };\n"
       "  NETWORKMESSAGE NM_DOOR_OPEN"}},
     "nira: config.oil:21: warning: received IPDU `BODY_STATUS' has CANID 0x122, which CANDRV "
     "`driver' does not receive [-Wunreceived-canid]",
     {"config.oil:6: note: `driver' receives 0x121\n", "add `RCVCANID = 0x122;' to `driver'"}},
    {"unused-rcvcanid",
     {{"RCVCANID = 0x121;", "RCVCANID = 0x121; RCVCANID = 0x120;"}},
     "nira: config.oil:6: warning: RCVCANID 0x120 of `driver' is the CANID of no received IPDU "
     "[-Wunused-rcvcanid]",
     {"config.oil:14: note: `DOOR_STATUS' has CANID 0x120 but is sent, not received",
      "received IPDU with CANID = 0x120"}},
    // The NODEID of the own node is no index: the nodes are numbered in
    // the order they are written.
    {"mynodeid",
     {{"NODEID = 0; OWNNODE = TRUE", "NODEID = 1; OWNNODE = TRUE"},
      {"NODEID = 1; OWNNODE = FALSE", "NODEID = 0; OWNNODE = FALSE"},
      {"MYNODEID = 0", "MYNODEID = 1"}},
     "nira: config.oil:7: warning: MYNODEID 1 of `nm' does not name the own node `door', which is "
     "node 0 in the order of the CANNODE objects [-Wmynodeid]",
     {"config.oil:5: note: MYNODEID 1 names `body' (NODEID 0)", "config.oil:4: note: the own node `door'",
      "write `MYNODEID = 0;'"}},
    {"mynodeid",
     {{"MYNODEID = 0", "MYNODEID = 5"}},
     "nira: config.oil:7: warning: MYNODEID 5 of `nm' does not name the own node `door', which is "
     "node 0 in the order of the CANNODE objects [-Wmynodeid]",
     {"CAN_NM_NODE_CFG_TBL has 2 rows: MYNODEID 5 names none of them"}},
    // One 8-byte frame every millisecond fills 108 % of 125 kbit/s.
    {"bus-load",
     {{"MAINCYCLE = 10", "MAINCYCLE = 1"},
      {"USESLEEPMODE = TRUE;", "BAUDRATE = 125; USESLEEPMODE = TRUE;"},
      {"SIZEINBITS = 16", "SIZEINBITS = 64"},
      {"TIMEPERIOD = 100", "TIMEPERIOD = 1"}},
     "nira: config.oil:6: warning: the periodic frames this node sends need 135000.0 bit/s at "
     "worst, 108.0 % of the 125 kbit/s of CANDRV `driver' [-Wbus-load]",
     {"config.oil:12: note: `DOOR_STATUS' sends 135 bits every 1 ms: 135000.0 bit/s",
      "raise the BAUDRATE of `driver'"}},
    // The comment's last kanji ends in 0x5C: TWAITBUSSLEEP is lost in the comment.
    {"sjis-backslash",
     {{"NMUSESLEEP = TRUE; ", "NMUSESLEEP = TRUE; // \x8a\xc4\x8e\x8b\x95\x5c\n    TWAITBUSSLEEP = 2000;\n    "}},
     "nira: config.oil:7: warning: the last byte of this line, 0x5C, ends a Shift-JIS character "
     "but reads as a backslash without -sjis: line 8 is swallowed into this one [-Wsjis-backslash]",
     {"give -sjis"}},
};

// Edits a check must let pass: values at the edge of what fits.
const std::vector<std::vector<nira_test::text_edit>> near_misses = {
    {{"INITIALVALUE = 0x80", "INITIALVALUE = 0xFF"}},
    {{"MESSAGESIZE = 8;", "MESSAGESIZE = 32;"},
     {"INITIALVALUE = 0x80", "INITIALVALUE = 0xFFFFFFFF"},
     {"SIZEINBITS = 16", "SIZEINBITS = 40"}},
    {{"TIMEPERIOD = 100; TIMEOFFSET = 20", "TIMEPERIOD = 110; TIMEOFFSET = 0"}},
    // DIRECT has no period; its defaults would not be multiples either way.
    {{"PERIODIC { TIMEPERIOD = 100; TIMEOFFSET = 20; }", "DIRECT { }"}},
    {{"TIMEOUT = 300", "TIMEOUT = 0"}},
    // The times that are no multiples of 10 are multiples of a main cycle of 5.
    {{"MAINCYCLE = 10", "MAINCYCLE = 5"},
     {"TIMEPERIOD = 100; TIMEOFFSET = 20", "TIMEPERIOD = 105; TIMEOFFSET = 25"},
     {"TOBTIME = 500", "TOBTIME = 505"}},
    // OMT reads no TOBTIME.
    {{"TOB { TOBTIME = 500; }", "OMT"}},
    // The own node written second is node 1.
    {{"NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x120; }", "NODEID = 0; OWNNODE = FALSE { MAINUSECANID = 0x121; }"},
     {"NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x121; }", "NODEID = 1; OWNNODE = TRUE { OWNCANID = 0x120; }"},
     {"MYNODEID = 0", "MYNODEID = 1"}},
    // The same frame at 250 kbit/s fills 54 % of the bus; a frame sent on
    // change has no period to count.
    {{"MAINCYCLE = 10", "MAINCYCLE = 1"},
     {"USESLEEPMODE = TRUE;", "BAUDRATE = 250; USESLEEPMODE = TRUE;"},
     {"SIZEINBITS = 16", "SIZEINBITS = 64"},
     {"TIMEPERIOD = 100", "TIMEPERIOD = 1"}},
    {{"USESLEEPMODE = TRUE;", "BAUDRATE = 125; USESLEEPMODE = TRUE;"},
     {"SIZEINBITS = 16", "SIZEINBITS = 64"},
     {"PERIODIC { TIMEPERIOD = 100; TIMEOFFSET = 20; }", "DIRECT { }"}},
    // A kanji whose second byte is 0x5C inside the line, and one that ends
    // the line without that byte.
    {{"NMUSESLEEP = TRUE; ", "// \x95\x5c\x8e\xa6\n    NMUSESLEEP = TRUE; "}},
    {{"NMUSESLEEP = TRUE; ", "// \x8a\xc4\x8e\x8b\n    NMUSESLEEP = TRUE; "}},
};

// The tests call run_on and then look at diagnostics() and the out folder. They count on both
// showing the latest run alone, because most of them run several configurations in one fixture.
class lint_warnings : public nira_test::run_fixture {
 protected:
  // Answers the status of the run. `options` is taken by value because the arguments common to all
  // runs are appended to it, which keeps the input file last.
  int run_on(const std::string& configuration, std::vector<std::string> options) {
    nira_test::write_file(work_.file("config.oil"), configuration);
    // Module files of an earlier run in the same test would otherwise still be there: the -Werror
    // run follows a successful -Wno- run and must find none of its files.
    remove("out");
    // The input is named by its relative path because the expected lines start with `config.oil:`,
    // and `out` is the folder the two predicates look in.
    for (const std::string& a : std::vector<std::string>{"-I", nira_test::data_dir(), "-n", "out", "config.oil"}) {
      options.push_back(a);
    }
    return run(options);
  }
  // Not the opposite of no_module_file_written: with three of the eight files present both answer
  // false, so a partial set fails whichever of them a test expects.
  bool every_module_file_written() const {
    for (const std::string& f : module_files) {
      if (!exists("out/" + f)) return false;
    }
    return true;
  }
  bool no_module_file_written() const {
    for (const std::string& f : module_files) {
      if (exists("out/" + f)) return false;
    }
    return true;
  }
};

// The baseline for the other tests: since the unedited text is silent, a warning in an edited one
// comes from the edit. With -Werror a stray warning would change the status as well as the text.
TEST_F(lint_warnings, the_valid_configuration_warns_nothing) {
  EXPECT_EQ(run_on(door_body, {"-indirectnm_canmw", "-Werror"}), 0);
  EXPECT_EQ(diagnostics(), "");
  EXPECT_TRUE(every_module_file_written());
}

TEST_F(lint_warnings, each_edit_warns_and_its_notes_name_the_fix) {
  for (const firing_case& c : firing_cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(run_on(nira_test::edited(door_body, c.edits), {"-indirectnm_canmw"}), 0) << diagnostics();
    const std::string printed = diagnostics();
    ASSERT_EQ(printed.substr(0, printed.find('\n')), c.line) << printed;
    const std::string notes = printed.substr(printed.find('\n') + 1);
    for (const char* fact : c.note_facts) EXPECT_NE(notes.find(fact), std::string::npos) << fact << "\n" << printed;
    // Every line after the warning is one of its notes.
    std::istringstream lines(notes);
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.find(": note: "), std::string::npos) << line;
    EXPECT_TRUE(every_module_file_written());
  }
}

TEST_F(lint_warnings, near_misses_stay_silent) {
  for (const std::vector<nira_test::text_edit>& edits : near_misses) {
    SCOPED_TRACE(edits.front().to);
    EXPECT_EQ(run_on(nira_test::edited(door_body, edits), {"-indirectnm_canmw"}), 0);
    EXPECT_EQ(diagnostics(), "");
  }
}

TEST_F(lint_warnings, wno_silences_one_and_werror_ends_the_run_before_any_module_file) {
  for (const firing_case& c : firing_cases) {
    SCOPED_TRACE(c.line);
    const std::string configuration = nira_test::edited(door_body, c.edits);
    EXPECT_EQ(run_on(configuration, {"-indirectnm_canmw", std::string("-Wno-") + c.name}), 0);
    EXPECT_EQ(diagnostics(), "");

    EXPECT_EQ(run_on(configuration, {"-indirectnm_canmw", "-Werror"}), 1);
    std::string line = c.line;
    line.replace(line.find("warning: "), 9, "error: ");
    line.replace(line.rfind("[-W"), 3, "[-Werror=");
    const std::string printed = diagnostics();
    EXPECT_EQ(printed.substr(0, printed.find('\n')), line);
    EXPECT_TRUE(no_module_file_written());
    EXPECT_TRUE(exists("implementation.oil"));
  }
}

// The driver and COM are compared whenever both write files, not only
// under the option of the whole middleware.
TEST_F(lint_warnings, driver_and_com_selected_one_by_one_are_compared_too) {
  const std::string configuration =
      nira_test::edited(door_body, {{"  CANNM nm { USEMONITOR = TOB { TOBTIME = 500; }; NMUSESLEEP = TRUE; MYNODEID = 0; };\n", ""},
              {"RCVCANID = 0x121;", "RCVCANID = 0x121; RCVCANID = 0x120;"}});
  EXPECT_EQ(run_on(configuration, {"-indirectnm_candrv", "-indirectnm_cancom"}), 0);
  EXPECT_EQ(diagnostics().substr(0, diagnostics().find('\n')),
            "nira: config.oil:6: warning: RCVCANID 0x120 of `driver' is the CANID of no received IPDU "
            "[-Wunused-rcvcanid]");
}

// Not only with -layout and not only under the option of the whole
// middleware: every run that has the driver and COM counts the load.
TEST_F(lint_warnings, bus_load_is_counted_whenever_the_driver_and_com_both_run) {
  const std::string configuration = nira_test::edited(door_body, 
      {{"  CANNM nm { USEMONITOR = TOB { TOBTIME = 500; }; NMUSESLEEP = TRUE; MYNODEID = 0; };\n", ""},
       {"MAINCYCLE = 10", "MAINCYCLE = 1"},
       {"USESLEEPMODE = TRUE;", "BAUDRATE = 125; USESLEEPMODE = TRUE;"},
       {"SIZEINBITS = 16", "SIZEINBITS = 64"},
       {"TIMEPERIOD = 100", "TIMEPERIOD = 1"}});
  EXPECT_EQ(run_on(configuration, {"-indirectnm_candrv", "-indirectnm_cancom"}), 0);
  EXPECT_NE(diagnostics().find("[-Wbus-load]"), std::string::npos) << diagnostics();
}

// What the warning is about: without -sjis the swallowed TWAITBUSSLEEP
// never reaches can_nm_def.h, which keeps the default 1500; with -sjis it
// does, and nothing is said.
TEST_F(lint_warnings, sjis_reads_the_kanji_whole_and_keeps_the_next_line) {
  const std::string configuration = nira_test::edited(door_body, 
      {{"NMUSESLEEP = TRUE; ", "NMUSESLEEP = TRUE; // \x8a\xc4\x8e\x8b\x95\x5c\n    TWAITBUSSLEEP = 2000;\n    "}});
  ASSERT_EQ(run_on(configuration, {"-indirectnm_canmw", "-Wno-sjis-backslash"}), 0);
  EXPECT_EQ(diagnostics(), "");
  EXPECT_NE(nira_test::read_file(work_.file("out/can_nm_def.h")).find("(1500)"), std::string::npos);
  ASSERT_EQ(run_on(configuration, {"-indirectnm_canmw", "-sjis"}), 0);
  EXPECT_EQ(diagnostics(), "");
  EXPECT_NE(nira_test::read_file(work_.file("out/can_nm_def.h")).find("(2000)"), std::string::npos);
}

// Each message that names a network message taken already is warned about
// in declaration order, against the first message that took it, however
// the names of the network messages sort.
TEST_F(lint_warnings, every_shared_network_message_is_named_in_declaration_order) {
  const std::string configuration = nira_test::edited(
      door_body,
      {{"INITIALVALUE = 0x80; NETWORKMESSAGE = NM_WINDOW;", "NETWORKMESSAGE = NM_DOOR_OPEN;"},
       {"  NETWORKMESSAGE NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 8; };\n", ""},
       {"    INITIALVALUE = 1; NETWORKMESSAGE = NM_LOCK; };\n",
        "    INITIALVALUE = 1; NETWORKMESSAGE = NM_LOCK; };\n"
        "  MESSAGE SECOND_LOCK { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 2; NETWORKMESSAGE = NM_LOCK; };\n"
        "  MESSAGE THIRD_DOOR { MESSAGEPROPERTY = SEND; MESSAGESIZE = 1; NETWORKMESSAGE = NM_DOOR_OPEN; };\n"}});
  ASSERT_EQ(run_on(configuration, {"-indirectnm_canmw"}), 0) << diagnostics();
  std::istringstream lines(diagnostics());
  std::string warned;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[-Wshared-networkmessage]") != std::string::npos) warned += line + "\n";
  }
  EXPECT_EQ(warned,
            "nira: config.oil:26: warning: MESSAGE `WINDOW_POSITION' is in no frame: NETWORKMESSAGE "
            "`NM_DOOR_OPEN' carries `DOOR_OPEN' already [-Wshared-networkmessage]\n"
            "nira: config.oil:29: warning: MESSAGE `SECOND_LOCK' is in no frame: NETWORKMESSAGE "
            "`NM_LOCK' carries `LOCK_REQUEST' already [-Wshared-networkmessage]\n"
            "nira: config.oil:30: warning: MESSAGE `THIRD_DOOR' is in no frame: NETWORKMESSAGE "
            "`NM_DOOR_OPEN' carries `DOOR_OPEN' already [-Wshared-networkmessage]\n");
}

// The files go into the first folder; the same folder given again loses
// nothing and is not worth a word.
TEST_F(lint_warnings, a_second_output_folder_is_named_as_unused) {
  ASSERT_EQ(run_on(door_body, {"-indirectnm_canmw", "-n", "gen"}), 0);
  EXPECT_EQ(diagnostics(),
            "nira: warning: -n is given 2 times: the files are written into `gen', the first [-Wrepeated-n]\n"
            "nira: note: `-n out' is not used: give -n once\n");
  EXPECT_TRUE(exists("gen/can_com_api.c"));
  EXPECT_FALSE(exists("out"));
  EXPECT_EQ(run_on(door_body, {"-indirectnm_canmw", "-n", "out"}), 0);
  EXPECT_EQ(diagnostics(), "");
  remove("gen");
  EXPECT_EQ(run_on(door_body, {"-indirectnm_canmw", "-n", "gen", "-Werror"}), 1);
  EXPECT_EQ(diagnostics().substr(0, diagnostics().find('\n')),
            "nira: error: -n is given 2 times: the files are written into `gen', the first [-Werror=repeated-n]");
  EXPECT_FALSE(exists("gen/can_com_api.c") || exists("out"));
}

// A configuration in another folder finds the implementation.oil beside
// it before the one this run writes into the working directory.
TEST_F(lint_warnings, an_included_implementation_oil_of_another_run_is_named_with_its_modules) {
  const std::string candrv_only =
      "OIL_VERSION = \"2.5\";\n\nIMPLEMENTATION Standard {\n\n"
      "\t#include <impl_indirectnm_candrv.oil>\n\t#include <impl_indirectnm_candrv_cancommon.oil>\n\n};\n\n";
  nira_test::write_file(work_.file("cfg/config.oil"), door_body);
  nira_test::write_file(work_.file("cfg/implementation.oil"), candrv_only);
  const std::vector<std::string> args = {"-indirectnm_canmw", "-I", nira_test::data_dir(), "cfg/config.oil"};
  EXPECT_EQ(run(args), 1);
  const std::string stale = diagnostics();
  EXPECT_EQ(stale.substr(0, stale.find("nira: cfg/config.oil:4: error")),
            "nira: cfg/config.oil:1: warning: #include \"implementation.oil\" reads `cfg/implementation.oil', "
            "not the implementation.oil this run wrote [-Wstale-implementation]\n"
            "nira: note: `cfg/implementation.oil' includes impl_indirectnm_candrv.oil, "
            "impl_indirectnm_candrv_cancommon.oil\n"
            "nira: note: this run wrote `implementation.oil' into the working directory\n"
            "nira: note: `implementation.oil' includes impl_indirectnm_candrv.oil, impl_indirectnm_cancom.oil, "
            "impl_indirectnm_cannode.oil, impl_indirectnm_cancommon.oil, impl_indirectnm_cannm.oil\n"
            "nira: note: remove `cfg/implementation.oil', or run nira in its folder, so that the include "
            "reads the file this run writes\n");

  // A copy of the very text this run writes reads the same.
  nira_test::write_file(work_.file("cfg/implementation.oil"), nira_test::read_file(work_.file("implementation.oil")));
  EXPECT_EQ(run(args), 0);
  EXPECT_EQ(diagnostics(), "");
  // An include that names the run's own file is not looked at.
  nira_test::write_file(work_.file("cfg/implementation.oil"), candrv_only);
  const std::string body = door_body;
  nira_test::write_file(work_.file("cfg/config.oil"),
                        "#include \"../implementation.oil\"\n" + body.substr(body.find('\n') + 1));
  EXPECT_EQ(run(args), 0);
  EXPECT_EQ(diagnostics(), "");
}

// The include's name ends in implementation.oil byte for byte, yet only a
// name whose last component it is can be taken for the run's file: the
// Shift-JIS character 0x955C ends in the byte of a backslash and separates
// nothing, a backslash of its own does.
TEST_F(lint_warnings, only_a_last_component_implementation_oil_is_taken_for_the_run_s_file) {
  const struct {
    const char* name;
    const char* file;
    bool warned;
  } cases[] = {
      {"\x95\x5cimplementation.oil", "cfg/\x95\x5cimplementation.oil", false},
      {"sub\\implementation.oil", "cfg/sub/implementation.oil", true},
  };
  const std::string other_text =
      "OIL_VERSION = \"2.5\";\n\nIMPLEMENTATION Standard {\n\n"
      "\t#include <impl_indirectnm_candrv.oil>\n\t#include <impl_indirectnm_candrv_cancommon.oil>\n\n};\n\n";
  const std::string body = door_body;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    nira_test::write_file(work_.file(c.file), other_text);
    nira_test::write_file(work_.file("cfg/config.oil"),
                          "#include \"" + std::string(c.name) + "\"\n" + body.substr(body.find('\n') + 1));
    EXPECT_EQ(run({"-indirectnm_canmw", "-sjis", "-I", nira_test::data_dir(), "cfg/config.oil"}), 1);
    const std::string first = diagnostics().substr(0, diagnostics().find('\n'));
    EXPECT_EQ(c.warned, first.find("[-Wstale-implementation]") != std::string::npos) << first;
    EXPECT_EQ(std::string::npos, diagnostics().find("no such file")) << diagnostics();
  }
}

TEST_F(lint_warnings, japanese_lines_keep_the_switch) {
  ASSERT_EQ(run_on(nira_test::edited(door_body, {{"INITIALVALUE = 0x80", "INITIALVALUE = 0x1FF"}}), {"-lj", "-indirectnm_canmw"}), 0);
  EXPECT_EQ(diagnostics(),
            vedrin::utf8_to_cp932(
                "nira: config.oil:27: 警告: `WINDOW_POSITION'のINITIALVALUE 0x1FFはMESSAGESIZE 8に"
                "収まりません: 0xFFが送信されます [-Winitial-value]\n"
                "nira: config.oil:26: 注記: MESSAGESIZE 8で保持できるのは0から0xFFまでです: "
                "MESSAGESIZE = 9とするか、INITIALVALUEを0xFF以下にしてください\n"));
}

}  // namespace
