// The checks of the CAN common objects that depend on which modules run:
// the node identifiers against the IPDUs while communication is enabled,
// the NM window tests that communication alone skips, and the agreement
// of the driver with network management under -indirectnm_canmw. The
// configuration is built from parts, so a module set only gets the
// objects its definition files know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/note_lines.h"
#include "support/process.h"
#include "support/text_edits.h"

namespace {

using namespace nira_test;

// The marker is a slot for further CANCOMMON attributes; a case fills it with an edit, and
// otherwise the test empties it.
const char common_part[] =
    "  CANCOMMON common { MAINCYCLE = 10; @COMMON@ };\n"
    "  CANNODE own { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x210; }; };\n"
    "  CANNODE other { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x220; }; };\n";
// USESLEEPMODE and NMUSESLEEP are both TRUE here, so the base configuration satisfies the
// agreement that one of the cases breaks.
const char driver_nm_part[] =
    "  CANDRV drv { USESLEEPMODE = TRUE; RCVCANID = 0x220; };\n"
    "  CANNM nm { TERROR = 1000; TWAITBUSSLEEP = 1500; USEMONITOR = OMT; NMUSESLEEP = TRUE;\n"
    "    MYNODEID = 0; };\n";
// The sent frame uses the CAN-ID of the own node, 0x210, and the received one the CAN-ID of the
// other node, 0x220. Changing either identifier on the node side alone leaves it without an IPDU.
const char com_part[] =
    "  CANCOM com { SNDINTERVAL = 10; SNDSTOP = 1000; INITINTERVAL = 100; EVNTINTERVAL = 50;\n"
    "    RCVQUEUENUM = 4; SNDQUEUENUM = 4; };\n"
    "  IPDU SENT_FRAME { SIZEINBITS = 8; CANID = 0x210; MESSAGEFORMAT = CANID;\n"
    "    IPDUPROPERTY = SENT { TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; TIMEOFFSET = 10; }; "
    "}; };\n"
    "  IPDU RECEIVED_FRAME { SIZEINBITS = 8; CANID = 0x220; MESSAGEFORMAT = CANID;\n"
    "    IPDUPROPERTY = RECEIVED { TIMEOUT = 300; }; };\n"
    "  NETWORKMESSAGE NM_SENT { IPDU = SENT_FRAME; BITPOSITION = 0; };\n"
    "  NETWORKMESSAGE NM_RECEIVED { IPDU = RECEIVED_FRAME; BITPOSITION = 0; };\n"
    "  MESSAGE SENT_VALUE { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8; NETWORKMESSAGE = NM_SENT; };\n"
    "  MESSAGE RECEIVED_VALUE { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 8;\n"
    "    NETWORKMESSAGE = NM_RECEIVED; };\n";

struct module_set_case {
  const char* name;
  std::vector<std::string> options;
  // These must fit the options, since an object whose module is not enabled would be unknown to
  // the definition files.
  bool driver_nm, com;  // which parts the configuration holds
  std::vector<text_edit> edits;
  std::string expected;  // the message after "nira: error: "; empty for a valid run
};

// This text occurs once in the configuration, in the node. It has to stay above the table, which
// copies it while being initialized.
const std::string other_node = "MAINUSECANID = 0x220";

// Identifiers are reported in decimal: 0x221 is 545 and 0x212 is 530. Several edits appear twice
// under different module sets, and the contrast is the point: the unmatched 0x221 is an error with
// communication enabled and accepted without it, and dropping USESLEEPMODE matters only under
// -indirectnm_canmw. SOURCEID = 0x10 is likewise refused by the middleware run but accepted by
// communication alone.
const std::vector<module_set_case> cases = {
    {"middleware", {"-indirectnm_canmw"}, true, true, {}, ""},
    {"main_use_id_not_received",
     {"-indirectnm_canmw"},
     true,
     true,
     {{other_node, "MAINUSECANID = 0x221"}},
     "`545(MAINUSECANID)' of `CANNODE' object doesn't exist in `CANID' of `IPDU' object"},
    {"own_id_not_sent",
     {"-indirectnm_canmw"},
     true,
     true,
     {{"OWNCANID = 0x210", "OWNCANID = 0x212"}},
     "`530(OWNNODE)' of `CANNODE' object doesn't exist in `CANID' of `IPDU' object"},
    {"nm_sleep_differs",
     {"-indirectnm_canmw"},
     true,
     true,
     {{"USESLEEPMODE = TRUE;", ""}},
     "The attribute of `NMUSESLEEP'(CANNM) and `USESLEEPMODE'(CANDRV) must be the same."},
    {"middleware_checks_the_window",
     {"-indirectnm_canmw"},
     true,
     true,
     {{"@COMMON@", "SOURCEID = 0x10;"}},
     "attribute `SOURCEID' or `WINDOWMASK' of `common' is illegal"},
    {"communication_alone_skips_the_window",
     {"-indirectnm_cancom"},
     false,
     true,
     {{"@COMMON@", "SOURCEID = 0x10; IDBASE = 0x80;"}},
     ""},
    {"communication_alone_checks_main_use_ids",
     {"-indirectnm_cancom"},
     false,
     true,
     {{other_node, "MAINUSECANID = 0x221"}},
     "`545(MAINUSECANID)' of `CANNODE' object doesn't exist in `CANID' of `IPDU' object"},
    {"driver_and_nm_need_no_ipdu",
     {"-indirectnm_cannm", "-indirectnm_candrv"},
     true,
     false,
     {{other_node, "MAINUSECANID = 0x221"}},
     ""},
    {"nm_sleep_unchecked_without_canmw",
     {"-indirectnm_cannm", "-indirectnm_candrv"},
     true,
     false,
     {{"USESLEEPMODE = TRUE;", ""}},
     ""},
};

class can_common_module_sets : public ::testing::TestWithParam<module_set_case> {};

// Builds the input from the parts, applies the edits, and then compares both standard error and
// the exit status, so a valid run must also print no diagnostic.
TEST_P(can_common_module_sets, check_what_the_enabled_modules_need) {
  const module_set_case& c = GetParam();
  std::string input = std::string("#include \"implementation.oil\"\nCPU ecu {\n") + common_part +
                      (c.driver_nm ? driver_nm_part : "") + (c.com ? com_part : "") + "};\n";
  // The edits must come before the slot is emptied, because some of them replace the marker
  // itself.
  input = edited(input, c.edits);
  const std::size_t slot = input.find("@COMMON@");
  // The 8 is the length of the marker. The semicolon behind it stays in the text, and the cases
  // expected to pass show that it does no harm.
  if (slot != std::string::npos) input.replace(slot, 8, "");

  scoped_temp_dir work;
  write_file(work.file("input.oil"), input);
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"-I", data_dir(), "input.oil"});
  const process_result r = run_nira(args, work.path());
  // The notes are stripped first, so a case fixes only the error line.
  EXPECT_EQ(c.expected.empty() ? "" : "nira: error: " + c.expected + "\n", without_notes(r.err));
  EXPECT_EQ(c.expected.empty() ? 0 : 1, r.status);
}

INSTANTIATE_TEST_SUITE_P(cases, can_common_module_sets, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<module_set_case>& info) {
                           // The name becomes part of the test name, so it must be unique in the
                           // table and consist of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
