// Whole runs of the COM module on configurations with one fault each: the
// diagnostic that ends the run, with its arguments, and the fact that no
// module file is left behind. Several cases pin which of two faults
// surfaces first: the checks of CANCOM and the layouts come before those of
// the initial frames, and objects are met in declaration order.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/note_lines.h"
#include "support/process.h"

namespace {

using nira_test::run_nira;
using nira_test::scoped_temp_dir;

// A valid configuration with one sent data-ID IPDU; each case adds objects
// after it (and may replace the CANCOMMON settings; "-" leaves CANCOMMON out).
std::string configuration(const std::string& objects, const std::string& common,
                          const std::string& implementation = "#include \"implementation.oil\"\n") {
  // The base frame uses CAN-ID 0x100 with data ID 1, so bits 0 to 7 hold the data ID and N_TX
  // fills bits 8 to 15. A case that adds a message to TX collides below bit 16 and has free room
  // from there on. The added objects go in last, inside the CPU block, so TX, N_TX and M_TX are
  // declared before them and are named as the earlier party in a clash.
  return implementation +
         "CPU ecu {\n" +
         (common == "-" ? std::string() : "  CANCOMMON common { " + common + " };\n") +
         "  CANNODE self { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x100; }; };\n"
         "  IPDU TX { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; };\n"
         "            CANID = 0x100; MESSAGEFORMAT = DATA { DATAID = 1; }; };\n"
         "  NETWORKMESSAGE N_TX { IPDU = TX; BITPOSITION = 8; };\n"
         "  MESSAGE M_TX { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8; NETWORKMESSAGE = N_TX; };\n" +
         objects + "};\n";
}

// Sets no attribute of its own, so in the runs that use it the main cycle is the only thing wrong.
const char cancom[] = "  CANCOM com { };\n";

// An aggregate, so a case lists its values in this order and may stop after the diagnostic; the
// common settings then keep their default.
struct error_case {
  const char* what;
  std::string objects;
  const char* diagnostic;  // standard error without its notes (they have tests of their own)
  // The timing cases are measured against this cycle of 10: intervals of 15 and 25 are no
  // multiples of it, and a SNDSTOP of 20 is one.
  std::string common = "MAINCYCLE = 10;";
};

// Runs the COM module alone on one configuration, expects exit status 1 and returns standard error
// without its notes. Names of module files found afterwards are appended to left_behind, which is
// not cleared first, so a caller may collect over several runs.
std::string run_case(const error_case& c, std::vector<std::string>* left_behind,
                     const std::string& implementation = "#include \"implementation.oil\"\n") {
  scoped_temp_dir dir;
  nira_test::write_file(dir.file("config.oil"), configuration(c.objects, c.common, implementation));
  const nira_test::process_result r =
      run_nira({"-indirectnm_cancom", "-I", nira_test::data_dir(), "config.oil"}, dir.path());
  // No output directory is passed, so the files are looked for beside config.oil, where the run
  // was started.
  for (const char* file : {"can_com_api.h", "can_com_api.c", "can_com_def.h", "can_com_table.c"}) {
    // The stream tests true as soon as the file can be opened, so even an empty or half-written
    // module file counts as left behind.
    if (std::ifstream(dir.file(file))) left_behind->push_back(file);
  }
  // A fatal assertion cannot be used in a function that returns a value; with this one the text is
  // still returned and compared after a wrong status.
  EXPECT_EQ(1, r.status) << c.what;
  return nira_test::without_notes(r.err);
}

TEST(com_run_errors, each_fault_ends_the_run_with_its_message) {
  // The messages print CAN-IDs in decimal: 0x200 appears as 512 and 0x300 as 768. With two shared
  // pairs, C completes the 0x300 pair before D completes the 0x200 pair, hence 768. The overrun
  // case places 8 bits at bit 12 of a 16-bit frame, so the message would end at bit 20. Where that
  // frame is combined with a bad SNDSTOP, only the SNDSTOP line is expected, although the frame is
  // declared first.
  const std::vector<error_case> cases = {
      // ---- the IPDU checker ----
      {"CAN-ID shared by a CAN-ID frame and a data-ID frame",
       "  IPDU TX2 { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x100; };\n",
       "nira: error: `MESSAGEFORMAT' is not corresponding though attribute value `CANID' is "
       "equal by `IPDU' object `TX2' and `TX'\n"},
      {"CAN-ID shared by two CAN-ID frames",
       "  IPDU A { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x200; };\n"
       "  IPDU B { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x200; };\n",
       "nira: error: attribute `CANID' in B and `CANID' in A are `512'\n"},
      // Two CAN-IDs shared: the pair whose later IPDU comes first in the
      // file is the one reported, not the pair of the smaller CAN-ID.
      {"CAN-IDs shared by two pairs",
       "  IPDU A { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x200; };\n"
       "  IPDU B { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x300; };\n"
       "  IPDU C { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x300; };\n"
       "  IPDU D { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x200; };\n",
       "nira: error: attribute `CANID' in C and `CANID' in B are `768'\n"},
      {"data ID repeated on one CAN-ID",
       "  IPDU TX2 { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x100;\n"
       "             MESSAGEFORMAT = DATA { DATAID = 1; }; };\n",
       "nira: error: attribute `DATAID' in TX2 and `DATAID' in TX are `1'\n"},
      // ---- the frame layout ----
      {"an IPDU no network message names",
       "  IPDU LONELY { IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; }; CANID = 0x300; };\n",
       "nira: error: `LONELY' is not referred from every object\n"},
      {"a network message no message names",
       "  NETWORKMESSAGE N_SPARE { IPDU = TX; BITPOSITION = 16; };\n",
       "nira: error: `N_SPARE' is not referred from every object\n"},
      {"a received message in a sent IPDU",
       "  NETWORKMESSAGE N_IN { IPDU = TX; BITPOSITION = 16; };\n"
       "  MESSAGE M_IN { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 8; NETWORKMESSAGE = N_IN; };\n",
       "nira: error: attribute `MESSAGEPROPERTY' in M_IN is different direction from "
       "`IPDUPROPERTY' in TX\n"},
      {"a message inside the data ID byte",
       "  NETWORKMESSAGE N_LOW { IPDU = TX; BITPOSITION = 4; };\n"
       "  MESSAGE M_LOW { MESSAGEPROPERTY = SEND; MESSAGESIZE = 4; NETWORKMESSAGE = N_LOW; };\n",
       "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `DATAID' and `N_LOW' is "
       "overlapping\n"},
      {"a message inside the one before it",
       "  NETWORKMESSAGE N_IN { IPDU = TX; BITPOSITION = 12; };\n"
       "  MESSAGE M_IN { MESSAGEPROPERTY = SEND; MESSAGESIZE = 4; NETWORKMESSAGE = N_IN; };\n",
       "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `N_TX' and `N_IN' is "
       "overlapping\n"},
      {"a message beyond SIZEINBITS, found by the initial frame",
       "  IPDU SHORT { SIZEINBITS = 16; IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; };\n"
       "               CANID = 0x300; };\n"
       "  NETWORKMESSAGE N_S { IPDU = SHORT; BITPOSITION = 12; };\n"
       "  MESSAGE M_S { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8; NETWORKMESSAGE = N_S; };\n",
       "nira: error: attribute `SIZEINBITS' in SHORT is invalid value `16'\n"},
      {"a frame fault waits for the layouts: a CANCOM declared later reports first",
       "  IPDU SHORT { SIZEINBITS = 16; IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT { }; };\n"
       "               CANID = 0x300; };\n"
       "  NETWORKMESSAGE N_S { IPDU = SHORT; BITPOSITION = 12; };\n"
       "  MESSAGE M_S { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8; NETWORKMESSAGE = N_S; };\n"
       "  CANCOM com { SNDSTOP = 10; };\n",
       "nira: error: attribute `SNDSTOP' of `CANCOM'(com) should be a multiple at the "
       "`MAINCYCLE'\n"},
      // ---- CANCOM against the main cycle ----
      {"one receive queue with receive interrupts", "  CANCOM com { RCVQUEUENUM = 1; };\n",
       "nira: error: When `COMUSERCVINT' is `TRUE', attribute `RCVQUEUENUM' of `com'(CANCOM) "
       "cannot set `1'\n",
       "MAINCYCLE = 10; COMUSERCVINT = TRUE;"},
      {"INITINTERVAL not a multiple", "  CANCOM com { INITINTERVAL = 15; };\n",
       "nira: error: attribute `INITINTERVAL' of `CANCOM'(com) should be a multiple at the "
       "`MAINCYCLE'\n"},
      {"SNDSTOP equal to the main cycle", "  CANCOM com { SNDSTOP = 10; };\n",
       "nira: error: attribute `SNDSTOP' of `CANCOM'(com) should be a multiple at the "
       "`MAINCYCLE'\n"},
      {"EVNTINTERVAL not a multiple", "  CANCOM com { EVNTINTERVAL = 25; };\n",
       "nira: error: attribute `EVNTINTERVAL' of `CANCOM'(com) should be a multiple at the "
       "`MAINCYCLE'\n"},
  };
  for (const error_case& c : cases) {
    // A new list for each case, so a leftover file is charged to the case that wrote it.
    std::vector<std::string> left_behind;
    EXPECT_EQ(c.diagnostic, run_case(c, &left_behind)) << c.what;
    // The streamed part is evaluated only when the expectation fails, which means the list has an
    // element and front() is valid.
    EXPECT_TRUE(left_behind.empty()) << c.what << ": " << left_behind.front();
  }
}

// The accepted side of the limits above: SNDSTOP passes at 20 where 10 was refused, SNDINTERVAL
// passes at 3 with a cycle of 10, and a single receive queue passes once COMUSERCVINT is FALSE.
TEST(com_run_errors, timing_limits_that_pass) {
  const std::vector<error_case> cases = {
      {"SNDSTOP twice the main cycle", "  CANCOM com { SNDSTOP = 20; };\n", ""},
      {"SNDINTERVAL needs no multiple", "  CANCOM com { SNDINTERVAL = 3; };\n", ""},
      {"one receive queue with polling", "  CANCOM com { RCVQUEUENUM = 1; };\n", "",
       "MAINCYCLE = 10; COMUSERCVINT = FALSE;"},
  };
  for (const error_case& c : cases) {
    // The run is started here and not through run_case, which expects every run to fail with
    // status 1.
    scoped_temp_dir dir;
    nira_test::write_file(dir.file("config.oil"),
                          configuration(c.objects, c.common, "#include \"implementation.oil\"\n"));
    const nira_test::process_result r =
        run_nira({"-indirectnm_cancom", "-I", nira_test::data_dir(), "config.oil"}, dir.path());
    // Only the status decides; the diagnostic of these cases stays empty and is not compared, and
    // standard error is shown just to explain a failure.
    EXPECT_EQ(0, r.status) << c.what << ": " << r.err;
  }
}

// The timing checks divide by the main cycle; without one the run is
// refused before any division. The shipped definitions never allow
// MAINCYCLE 0, so that case brings its own CANCOMMON definition.
TEST(com_run_errors, a_missing_main_cycle_is_refused_before_dividing) {
  // Shared by both runs below; since run_case only appends, the single check at the end covers the
  // two of them.
  std::vector<std::string> left_behind;
  // The common value "-" makes configuration() drop the CANCOMMON object altogether. The
  // diagnostic member is left empty because the expected line is given here directly.
  EXPECT_EQ("nira: error: no CANCOMMON object\n",
            run_case({"no CANCOMMON", cancom, "", "-"}, &left_behind));
  // MAINCYCLE is declared here as a plain UINT32 with no range of values, so 0 gets through the
  // definition and reaches the check under test. The node and COM definitions are still taken from
  // the included files.
  const std::string implementation =
      "OIL_VERSION = \"2.5\";\n"
      "IMPLEMENTATION zero_cycle {\n"
      "  CANCOMMON {\n"
      "    UINT32 MAINCYCLE = 0; UINT32 WINDOWMASK = 0x7F0; BOOLEAN COMUSERCVINT = FALSE;\n"
      "  };\n"
      "  #include <impl_indirectnm_cannode.oil>\n"
      "  #include <impl_indirectnm_cancom.oil>\n"
      "};\n";
  // The zero is written in the object as well as being the default of the definition, and the
  // message names the object, common, that holds it.
  EXPECT_EQ("nira: error: attribute `MAINCYCLE' in common is invalid value `0'\n",
            run_case({"MAINCYCLE 0", cancom, "", "MAINCYCLE = 0;"}, &left_behind, implementation));
  EXPECT_TRUE(left_behind.empty());
}

}  // namespace
