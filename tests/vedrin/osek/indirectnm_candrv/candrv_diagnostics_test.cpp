// Every check of the CAN common objects and the CAN driver, run through
// the program on small variations of one valid configuration. Each case
// pins the exact message with its arguments; cases with two faults pin
// which of them the run meets first. A failing run must leave no module
// file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/note_lines.h"
#include "support/process.h"
#include "support/text_edits.h"
#include "vedrin/message.h"

namespace {

using namespace nira_test;
namespace fs = std::filesystem;

// Definitions without ranges, so that every check of the code is
// reachable (the definition files shipped in data/ refuse some of these
// values themselves).
const char base_input[] = R"(OIL_VERSION = "2.5";
IMPLEMENTATION Test {
  CANDRV {
    UINT32 BAUDRATE = 500; UINT32 CHANNEL = 0; UINT32 CLOCK = 20; UINT32 NUMTQ = 20;
    UINT32 PORTIN = 83; UINT32 PORTOUT = 82;
    BOOLEAN USESLEEPMODE = FALSE; BOOLEAN CANRCVINT = FALSE; BOOLEAN USENMSND = FALSE;
    BOOLEAN USECOMSND = TRUE; BOOLEAN USENMRCV = FALSE; BOOLEAN USEPOLRCV = TRUE;
    BOOLEAN USECOMRCV = FALSE; BOOLEAN USEERRCALL = FALSE;
    UINT32 WKUPINTLEVEL = 1; UINT32 RCVINTLEVEL = 2; UINT32 SNDINTLEVEL = 3; UINT32 ERRINTLEVEL = 4;
    UINT32 RCVCANID[]; CANNODE_TYPE PEER[]; CANCOMMON_TYPE SETTINGS[]; CANDRV_TYPE OTHER[];
  };
  CANCOMMON {
    UINT32 MAINCYCLE = 10; UINT32 SOURCEID = 0x5; UINT32 IDBASE = 0x10;
    UINT32 WINDOWMASK = 0x7F0; BOOLEAN COMUSERCVINT = FALSE;
  };
  CANNODE {
    UINT32 NODEID;
    BOOLEAN [ TRUE { UINT32 OWNCANID; }, FALSE { UINT32 MAINUSECANID; } ] OWNNODE;
    UINT32 DELTAINC = 1; UINT32 DELTADEC = 1;
  };
};
CPU cpu0 {
  CANCOMMON common { @COMMON@ };
  CANNODE own { NODEID = 0; OWNNODE = TRUE { OWNCANID = 0x105; }; };
  CANNODE other { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x106; }; };
  CANDRV drv { RCVCANID = 0x100; RCVCANID = 0x123; @DRV@ };
};
)";

// One run of the program on a variation of base_input. The last two members have defaults, so a
// case names them only when it needs another option or its message carries a position.
struct diagnostic_case {
  // Also becomes the name of the generated test, so it must be unique and made of letters, digits
  // and underscores.
  const char* name;
  // Order matters, as a later edit may change text that an earlier one put in: `NODEID = 2;`
  // exists only after third_node has been inserted.
  std::vector<text_edit> edits;  // text replaced in the base input
  std::string expected;  // the message after "nira: error: "; empty for a valid run
  // The first option decides whether a valid run's files are compared, so the list must not be
  // empty.
  std::vector<std::string> options = {"-indirectnm_candrv"};
  std::string where = "";  // the position the message carries, if any
};

// The base input with its edits made and its free slots emptied.
std::string edited(const diagnostic_case& c) {
  // The edits come first because many of them replace a slot marker with attributes. Emptying the
  // markers earlier would leave those edits nothing to find.
  std::string text = nira_test::edited(base_input, c.edits);
  for (const std::string slot : {"@COMMON@", "@DRV@"}) {
    const std::size_t at = text.find(slot);
    // A marker may be gone already, either filled by an edit or removed with its whole object, as
    // in no_cancommon_object. What is left of the markers is not OIL and has to go before the
    // program reads the text.
    if (at != std::string::npos) text.replace(at, slot.size(), "");
  }
  return text;
}

// Runs inside the temporary directory with a relative input name, which is why positions read
// `input.oil:26: ` whatever the directory is called. The arguments are taken by value so that the
// input name can be added behind the options.
process_result run_on(const std::string& input, std::vector<std::string> args,
                      const scoped_temp_dir& work) {
  write_file(work.file("input.oil"), input);
  args.push_back("input.oil");
  return run_nira(args, work.path());
}

// Put in place of other_node, it makes `other` a second own node beside `own`.
const std::string two_own_nodes = "OWNNODE = TRUE { OWNCANID = 0x106; }";
// The text to search for in the base input, so it must match the declaration of `other` character
// by character.
const std::string other_node = "OWNNODE = FALSE { MAINUSECANID = 0x106; }";
// Replaces `};` and the start of the CANDRV line behind `other`, so it begins by closing `other`
// and ends with the CANDRV keyword it took away. The new node repeats the MAINUSECANID 0x106 of
// `other`, which the message prints in decimal as 262.
const std::string third_node =
    "};\n  CANNODE third { NODEID = 2; OWNNODE = FALSE { MAINUSECANID = 0x106; }; };\n  CANDRV";

// The groups follow the order in which a run meets the checks. A case named `a_before_b` holds
// both faults and expects the message of the first, so moving a check to another stage breaks such
// cases even when its message stays the same. Numbers appear in decimal in the messages: a mask of
// 0x600 is reported as `1536'. The table copies the strings above while it is initialised, so they
// must stay defined before it.
const std::vector<diagnostic_case> cases = {
    {"valid", {}, ""},
    // CANCOMMON, while it is parsed
    {"mask_without_bit_8",
     {{"@COMMON@", "WINDOWMASK = 0x600;"}},
     "attribute `WINDOWMASK' in common is invalid value `1536'"},
    {"mask_with_low_bits",
     {{"@COMMON@", "WINDOWMASK = 0x7FF;"}},
     "attribute `WINDOWMASK' in common is invalid value `2047'"},
    {"mask_absent_reads_as_0",
     {{"UINT32 WINDOWMASK = 0x7F0;", "UINT32 WINDOWMASK[];"}},
     "attribute `WINDOWMASK' in common is invalid value `0'"},
    {"source_id_inside_the_mask",
     {{"@COMMON@", "SOURCEID = 0x10;"}},
     "attribute `SOURCEID' or `WINDOWMASK' of `common' is illegal"},
    {"source_id_outside_the_mask", {{"@COMMON@", "SOURCEID = 0x0F;"}}, ""},
    {"id_base_outside_the_mask",
     {{"@COMMON@", "IDBASE = 0x80;"}},
     "attribute `IDBASE' or `WINDOWMASK' of `common' is illegal"},
    {"mask_before_source_id",
     {{"@COMMON@", "WINDOWMASK = 0x7FF; SOURCEID = 0x10;"}},
     "attribute `WINDOWMASK' in common is invalid value `2047'"},
    {"source_id_before_id_base",
     {{"@COMMON@", "SOURCEID = 0x10; IDBASE = 0x80;"}},
     "attribute `SOURCEID' or `WINDOWMASK' of `common' is illegal"},
    // CANDRV, while it is parsed
    {"indirect_nm_sends_nm",
     {{"@DRV@", "USENMSND = TRUE;"}},
     "When Use IndirectNM, Specify `FALSE' as attribute `USENMSND', please.",
     {"-indirectnm_canmw"}},
    {"indirect_nm_receives_nm",
     {{"@DRV@", "USENMRCV = TRUE;"}},
     "When Use IndirectNM, Specify `FALSE' as attribute `USENMRCV', please.",
     {"-indirectnm_canmw"}},
    {"indirect_nm_without_com_send",
     {{"@DRV@", "USECOMSND = FALSE;"}},
     "When Use IndirectNM, Specify `TRUE' as attribute `USECOMSND', please.",
     {"-indirectnm_canmw"}},
    {"nm_send_without_indirect_nm", {{"@DRV@", "USENMSND = TRUE; USENMRCV = TRUE;"}}, ""},
    {"received_id_0",
     {{"RCVCANID = 0x123;", "RCVCANID = 0x000;"}},
     "undefined attribute `RCVCANID'"},
    {"no_received_id",
     {{"RCVCANID = 0x100; RCVCANID = 0x123;", ""}},
     "undefined attribute `RCVCANID'"},
    {"received_id_above_0x7ff",
     {{"RCVCANID = 0x123;", "RCVCANID = 0x800;"}},
     "attribute `RCVCANID' in drv is invalid value `2048'"},
    {"largest_received_id", {{"RCVCANID = 0x123;", "RCVCANID = 0x7FF;"}}, ""},
    {"channel_2",
     {{"@DRV@", "CHANNEL = 2;"}},
     "The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `drv' is illegal"},
    {"channel_0_port_95",
     {{"@DRV@", "PORTIN = 95;"}},
     "The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `drv' is illegal"},
    {"clock_32_with_20_tq",
     {{"@DRV@", "CLOCK = 32;"}},
     "The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `drv' is illegal"},
    {"clock_32_with_8_tq", {{"@DRV@", "CLOCK = 32; NUMTQ = 8;"}}, ""},
    {"channel_1_clock_32_with_16_tq", {{"@DRV@", "CHANNEL = 1; CLOCK = 32; NUMTQ = 16;"}}, ""},
    {"indirect_nm_before_received_ids",
     {{"@DRV@", "USENMSND = TRUE;"}, {"0x123", "0x000"}},
     "When Use IndirectNM, Specify `FALSE' as attribute `USENMSND', please.",
     {"-indirectnm_canmw"}},
    {"received_ids_before_combination",
     {{"@DRV@", "CHANNEL = 2;"}, {"0x123", "0x000"}},
     "undefined attribute `RCVCANID'"},
    // checkers, after every object is parsed
    {"received_id_twice",
     {{"RCVCANID = 0x123;", "RCVCANID = 0x080; RCVCANID = 0x100;"}},
     "RCVCANID `256' is not unique on CANDRV object"},
    {"equal_node_ids",
     {{"NODEID = 1;", "NODEID = 0;"}},
     "attribute `NODEID' in own and `NODEID' in other are `0'"},
    {"equal_main_use_ids",
     {{"};\n  CANDRV", third_node}},
     "attribute `MAINUSECANID' in other and `MAINUSECANID' in third are `262'"},
    // Two pairs, the later one nested inside the earlier: the pair of the
    // earliest node with a repeated value is reported.
    {"earliest_repeated_node_id",
     {{"};\n  CANDRV",
       "};\n  CANNODE x { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x107; }; };\n"
       "  CANNODE y { NODEID = 0; OWNNODE = FALSE { MAINUSECANID = 0x108; }; };\n  CANDRV"}},
     "attribute `NODEID' in own and `NODEID' in y are `0'"},
    {"node_ids_before_main_use_ids",
     {{"};\n  CANDRV", third_node}, {"NODEID = 2;", "NODEID = 1;"}},
     "attribute `NODEID' in other and `NODEID' in third are `1'"},
    {"combination_before_checkers",
     {{"@DRV@", "CHANNEL = 2;"}, {"NODEID = 1;", "NODEID = 0;"}},
     "The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `drv' is illegal"},
    // references, resolved after the checkers
    {"resolved_references", {{"@DRV@", "SETTINGS = common; PEER = own; OTHER = drv;"}}, ""},
    {"unresolved_node_reference_allowed", {{"@DRV@", "PEER = nobody;"}}, ""},
    {"unresolved_common_reference",
     {{"@DRV@", "SETTINGS = nobody;"}},
     "object `nobody' is undefined",
     {"-indirectnm_candrv"},
     "input.oil:26: "},
    {"unresolved_driver_reference",
     {{"@DRV@", "OTHER = nobody;"}},
     "object `nobody' is undefined",
     {"-indirectnm_candrv"},
     "input.oil:26: "},
    {"common_reference_naming_a_node",
     {{"@DRV@", "SETTINGS = own;"}},
     "`SETTINGS' of CANDRV `drv' must name an object of type CANCOMMON, but `own' is of type CANNODE",
     {"-indirectnm_candrv"},
     "input.oil:26: "},
    {"driver_reference_naming_the_common_object",
     {{"@DRV@", "OTHER = common;"}},
     "`OTHER' of CANDRV `drv' must name an object of type CANDRV, but `common' is of type CANCOMMON",
     {"-indirectnm_candrv"},
     "input.oil:26: "},
    // a node reference need not resolve here, so no module reads its target
    {"node_reference_naming_the_driver_allowed", {{"@DRV@", "PEER = drv;"}}, ""},
    // CANDRV against CANCOMMON, while the header records are made
    {"receive_interrupt_differs",
     {{"@DRV@", "CANRCVINT = TRUE;"}},
     "The attribute of `COMUSERCVINT'(CANCOMMON) and `CANRCVINT'(CANDRV) must be the same."},
    {"com_receive_differs",
     {{"@DRV@", "USECOMRCV = TRUE;"}},
     "The attribute of `COMUSERCVINT'(CANCOMMON) and `USECOMRCV'(CANDRV) must be the same."},
    {"polling_without_receive_interrupt",
     {{"@DRV@", "USEPOLRCV = FALSE;"}},
     "When attribute `COMUSERCVINT'(CANCOMMON) is `FALSE', Specify `TRUE' as "
     "attribute`USEPOLRCV'(CANDRV)."},
    {"polling_with_receive_interrupt",
     {{"@COMMON@", "COMUSERCVINT = TRUE;"}, {"@DRV@", "CANRCVINT = TRUE; USECOMRCV = TRUE;"}},
     "When attribute `COMUSERCVINT'(CANCOMMON) is `TRUE', Specify `FALSE' as "
     "attribute`USEPOLRCV'(CANDRV)."},
    {"receive_interrupt_without_polling",
     {{"@COMMON@", "COMUSERCVINT = TRUE;"},
      {"@DRV@", "CANRCVINT = TRUE; USECOMRCV = TRUE; USEPOLRCV = FALSE;"}},
     ""},
    {"no_cancommon_object",
     {{"CANCOMMON common { @COMMON@ };", ""}},
     "The attribute of `COMUSERCVINT'(CANCOMMON) and `CANRCVINT'(CANDRV) must be the same."},
    {"receive_interrupt_before_com_receive",
     {{"@DRV@", "USECOMRCV = TRUE; CANRCVINT = TRUE;"}},
     "The attribute of `COMUSERCVINT'(CANCOMMON) and `CANRCVINT'(CANDRV) must be the same."},
    {"com_receive_before_polling",
     {{"@DRV@", "USECOMRCV = TRUE; USEPOLRCV = FALSE;"}},
     "The attribute of `COMUSERCVINT'(CANCOMMON) and `USECOMRCV'(CANDRV) must be the same."},
    {"checkers_before_header_records",
     {{"@DRV@", "CANRCVINT = TRUE;"}, {"RCVCANID = 0x123;", "RCVCANID = 0x100;"}},
     "RCVCANID `256' is not unique on CANDRV object"},
    {"no_candrv_object",
     {{"CANDRV drv { RCVCANID = 0x100; RCVCANID = 0x123; @DRV@ };", ""}},
     "no CANDRV object"},
    // CANNODE, while the table's initial blocks are made (after can_drv_def.h is saved)
    {"two_own_nodes",
     {{other_node, two_own_nodes}},
     "Two or more TRUE cannot be set to attribute `OWNNODE' of CANNODE object."},
    {"no_own_node",
     {{"OWNNODE = TRUE { OWNCANID = 0x105; }", "OWNNODE = FALSE { MAINUSECANID = 0x107; }"}},
     "OWNNODE ( Attribute `OWNNODE' of `CANNODE' object is specified for `TRUE' ) is undefined."},
    {"header_records_before_own_node",
     {{other_node, two_own_nodes}, {"@DRV@", "CANRCVINT = TRUE;"}},
     "The attribute of `COMUSERCVINT'(CANCOMMON) and `CANRCVINT'(CANDRV) must be the same."},
};

// Lists the regular files below the directory, subdirectories included, by their path relative to
// it with forward slashes on every platform. A set makes the comparison independent of the order
// in which the directory is read.
std::set<std::string> files_in(const std::string& directory) {
  std::set<std::string> names;
  for (fs::recursive_directory_iterator it(directory), end; it != end; ++it) {
    if (fs::is_regular_file(it->status())) {
      names.insert(fs::relative(it->path(), directory).generic_string());
    }
  }
  return names;
}

// Adds nothing of its own; it gives the parameterised test its name and parameter type.
class candrv_diagnostics : public ::testing::TestWithParam<diagnostic_case> {};

TEST_P(candrv_diagnostics, reports_the_first_fault_and_leaves_no_module_file) {
  const diagnostic_case& c = GetParam();
  // A fresh directory for each case, so that files left by another run cannot appear in the
  // comparison below.
  scoped_temp_dir work;
  const process_result r = run_on(edited(c), c.options, work);

  // An empty message marks a valid configuration: the run must succeed and write nothing at all to
  // its error output.
  if (c.expected.empty()) {
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0, r.status);
    // The two driver files are those written under this option, so a valid case with another
    // option would have its files left uncompared.
    if (c.options.front() == "-indirectnm_candrv") {
      // The extra parentheses keep the macro from splitting its arguments at the commas inside the
      // braces.
      EXPECT_EQ((std::set<std::string>{"input.oil", "implementation.oil", "can_drv_def.h",
                                       "can_drv_table.c"}),
                files_in(work.path()));
    }
  } else {
    // Compares the whole error output, apart from the notes, so a second message after the first
    // fault fails the case as well.
    EXPECT_EQ("nira: " + c.where + "error: " + c.expected + "\n", without_notes(r.err));
    EXPECT_EQ(1, r.status);
    // implementation.oil is expected even after a failure, the driver files are not. This matters
    // most for the own node cases, where the fault is met only after can_drv_def.h has been saved:
    // the header must not be there when the run ends.
    EXPECT_EQ((std::set<std::string>{"input.oil", "implementation.oil"}), files_in(work.path()));
  }
}

// Names each test after its case instead of a running number, so a failure shows directly which
// variation broke.
INSTANTIATE_TEST_SUITE_P(cases, candrv_diagnostics, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<diagnostic_case>& info) {
                           return std::string(info.param.name);
                         });

// The objects of a type are numbered up to its limit; one more is refused.
// A type the tables hold once is refused at the second object's line.
TEST(candrv_numbering, refuses_an_object_past_the_limit_of_its_type) {
  // Each type is tried at its limit and one above it. The objects already in the base input count,
  // so only the difference is added.
  const struct {
    const char* keyword;
    // Also the number of the first added object. For CANNODE, 2 are present, so a total of 255
    // adds extra2 to extra254 and a total of 256 adds extra255 too.
    int present;  // objects of the type in the base input
    // Gives the attributes that have no default in the base definitions; CANCOMMON has defaults
    // for all of its own and needs none.
    const char* body;
    int limit;
    const char* where;  // the position of the refusal
  } types[] = {
      {"CANDRV", 1, "RCVCANID = 0x100;", 1, "input.oil:27: "},  // drv, after extra1
      {"CANCOMMON", 1, "", 1, "input.oil:26: "},                // extra1, after common
      {"CANNODE", 2, "NODEID = 9; OWNNODE = FALSE { MAINUSECANID = 0x300; };", 255, ""},
  };
  for (const auto& type : types) {
    for (int total : {type.limit, type.limit + 1}) {
      std::string objects;
      // Adds nothing when the total equals the number present, which is how CANDRV and CANCOMMON
      // are tested at their limit of 1.
      for (int i = type.present; i < total; ++i) {
        objects += std::string("  ") + type.keyword + " extra" + std::to_string(i) + " { " +
                   type.body + " };\n";
      }
      // NODEID and MAINUSECANID may repeat: the numbering comes first.
      diagnostic_case c{"numbering", {{"  CANDRV drv", objects + "  CANDRV drv"}}, ""};
      scoped_temp_dir work;
      const process_result r = run_on(edited(c), c.options, work);
      const bool refused = total > type.limit;
      // At its limit the CANNODE run is not compared: the 253 added nodes share NODEID 9 and
      // MAINUSECANID 0x300, so it gets past the numbering only to fail on repeated values. The
      // refusal at 256 is compared for every type.
      if (refused || std::string(type.keyword) != "CANNODE") {
        EXPECT_EQ(refused ? std::string("nira: ") + type.where + "error: too many " + type.keyword +
                                " objects\n"
                          : "",
                  without_notes(r.err))
            << type.keyword << " " << total;
      }
    }
  }
}

// The module's messages have Japanese forms.
TEST(candrv_messages, are_translated_with_lj) {
  // One message from the own node check and one from the checkers. The repeated identifier 0x100
  // appears as `256' in Japanese too.
  const struct {
    std::vector<text_edit> edits;
    const char* japanese;
  } cases[] = {
      {{{other_node, two_own_nodes}},
       "CANNODEオブジェクトの属性値`OWNNODE'にTRUEを複数設定することはできません"},
      {{{"RCVCANID = 0x123;", "RCVCANID = 0x100;"}},
       "CANDRVオブジェクトにおいて、RCVCANID `256'が重複しています"},
  };
  for (const auto& japanese_case : cases) {
    // Serves only to carry the edits into edited(); its empty message and default options are not
    // used, as the run gets its options directly.
    diagnostic_case c{"japanese", japanese_case.edits, ""};
    scoped_temp_dir work;
    const process_result r = run_on(edited(c), {"-lj", "-indirectnm_candrv"}, work);
    // Program output in Japanese is CP932, so the expected text is converted before the search.
    // Only the message itself is looked for, which leaves the prefix in front of it unpinned; the
    // exit status is checked separately.
    EXPECT_NE(std::string::npos, r.err.find(vedrin::utf8_to_cp932(japanese_case.japanese)))
        << r.err;
    EXPECT_EQ(1, r.status);
  }
}

}  // namespace
