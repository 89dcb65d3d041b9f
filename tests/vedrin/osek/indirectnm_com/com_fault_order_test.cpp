// The whole middleware with two faults of two modules: the first reported
// is the one a reader meets first, the checks of the identifier records
// (COM timing and layouts, the driver's settings, NM against the main
// cycle) before those of the tables (nodes, initial frames), each in
// declaration order, and of one object the module's own before another's.
// The shipped example, declared CANCOMMON, CANNODEs,
// CANDRV, CANNM, CANCOM, then the IPDUs, gets the faults by replacing one
// line each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/note_lines.h"
#include "support/process.h"

namespace {

using nira_test::run_nira;
using nira_test::scoped_temp_dir;

struct edit {
  const char* from;
  const char* to;
};

struct order_case {
  const char* what;
  std::vector<edit> edits;
  const char* first_error;
};

std::string example_with(const std::vector<edit>& edits) {
  std::string text = nira_test::read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil");
  for (const edit& e : edits) {
    const std::string::size_type at = text.find(e.from);
    EXPECT_NE(std::string::npos, at) << e.from;
    if (at != std::string::npos) text.replace(at, std::string(e.from).size(), e.to);
  }
  return text;
}

const edit nm_terror = {"TERROR = 1000;", "TERROR = 1005;"};
const edit com_init = {"INITINTERVAL = 100;", "INITINTERVAL = 105;"};
const edit driver_polling = {"USEPOLRCV = TRUE;", "USEPOLRCV = FALSE;"};
const edit node_can_id = {"MAINUSECANID = 0x220;", "MAINUSECANID = 0x221;"};
const edit no_own_node = {"OWNNODE = TRUE { OWNCANID = 0x210; };",
                          "OWNNODE = FALSE { MAINUSECANID = 0x211; };"};
const edit unsent_own_can_id = {"OWNCANID = 0x210;", "OWNCANID = 0x7AB;"};
const edit second_own_node = {"OWNNODE = FALSE { MAINUSECANID = 0x220; };",
                              "OWNNODE = TRUE { OWNCANID = 0x220; };"};
const edit overlap = {"BITPOSITION = 8;", "BITPOSITION = 4;"};  // the first IPDU's first message

const char terror_error[] =
    "nira: error: attribute `TERROR' of `CANNM'(nm) should be a multiple at the `MAINCYCLE'\n";

TEST(com_fault_order, the_fault_met_first_is_reported_whichever_module_finds_it) {
  const std::vector<order_case> cases = {
      {"NM before COM, both on the main cycle", {com_init, nm_terror}, terror_error},
      {"the driver before COM's layouts", {overlap, driver_polling},
       "nira: error: When attribute `COMUSERCVINT'(CANCOMMON) is `FALSE', Specify `TRUE' as "
       "attribute`USEPOLRCV'(CANDRV).\n"},
      {"a record fault of NM before a node declared earlier", {node_can_id, nm_terror},
       terror_error},
      {"a record fault of COM before the own node", {no_own_node, overlap},
       "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `DATAID' and `NM_ENGINE_SPEED' is "
       "overlapping\n"},
      {"the own node before a node's CAN-ID", {node_can_id, no_own_node},
       "nira: error: OWNNODE ( Attribute `OWNNODE' of `CANNODE' object is specified for `TRUE' ) "
       "is undefined.\n"},
      // Both faults at the first node: its own module's check comes first.
      {"the own-node count before the own node's CAN-ID", {unsent_own_can_id, second_own_node},
       "nira: error: Two or more TRUE cannot be set to attribute `OWNNODE' of CANNODE object.\n"},
  };
  for (const order_case& c : cases) {
    scoped_temp_dir dir;
    nira_test::write_file(dir.file("can_mw.oil"), example_with(c.edits));
    const nira_test::process_result r = run_nira(
        {"-I", nira_test::data_dir(), "-layout", "-indirectnm_canmw", "can_mw.oil"}, dir.path());
    EXPECT_EQ(1, r.status) << c.what;
    EXPECT_EQ(c.first_error, nira_test::without_notes(r.err)) << c.what;
    // The frame pictures come only after every record has passed.
    EXPECT_EQ("", r.out) << c.what;
  }
}

}  // namespace
