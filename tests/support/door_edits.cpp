/*
 * Holds the door configuration, runs nira on an edited copy of it in a scratch directory, and
 * checks the messages that come back. run_edit() prepares door.oil and the output folder, and
 * expect_explained() then reads the result and looks into the same folder, so both need the same
 * `work`.
 */
#include "support/door_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace nira_test {

// A const array has internal linkage by default; the extern declaration makes it visible to the
// test files.
extern const char door_oil[];
// A line added or removed here shifts the numbers marked after it.
const char door_oil[] =
    "/* A door module talking to the body controller. */\n"  // 1
    "#include \"implementation.oil\"\n"
    "\n"
    "CPU door_ecu {\n"
    "\tCANCOMMON common {\n"  // 5
    "\t\tMAINCYCLE = 10;\n"
    "\t};\n"
    "\tCANNODE door {\n"
    "\t\tNODEID = 0;\n"
    "\t\tOWNNODE = TRUE { OWNCANID = 0x110; };\n"  // 10
    "\t};\n"
    "\tCANNODE body {\n"
    "\t\tNODEID = 1;\n"
    "\t\tOWNNODE = FALSE { MAINUSECANID = 0x121; };\n"
    "\t};\n"  // 15
    "\tCANDRV driver {\n"
    "\t\tBAUDRATE = 500;\n"
    "\t\tUSEPOLRCV = TRUE;\n"
    "\t\tRCVCANID = 0x121;\n"
    "\t};\n"  // 20
    "\tCANNM nm {\n"
    "\t\tTERROR = 1000;\n"
    "\t\tTWAITBUSSLEEP = 1500;\n"
    "\t\tMYNODEID = 0;\n"
    "\t};\n"  // 25
    "\tCANCOM com {\n"
    "\t};\n"
    "\tIPDU DOOR_STATUS {\n"
    "\t\tSIZEINBITS = 16;\n"
    "\t\tIPDUPROPERTY = SENT {\n"  // 30
    "\t\t\tTRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; };\n"
    "\t\t};\n"
    "\t\tCANID = 0x110;\n"
    "\t\tMESSAGEFORMAT = CANID;\n"
    "\t};\n"  // 35
    "\tIPDU BODY_COMMAND {\n"
    "\t\tSIZEINBITS = 8;\n"
    "\t\tIPDUPROPERTY = RECEIVED { TIMEOUT = 500; };\n"
    "\t\tCANID = 0x121;\n"
    "\t\tMESSAGEFORMAT = CANID;\n"  // 40
    "\t};\n"
    "\tNETWORKMESSAGE NM_DOOR_OPEN { IPDU = DOOR_STATUS; BITPOSITION = 0; };\n"
    "\tNETWORKMESSAGE NM_LOCK_REQUEST { IPDU = BODY_COMMAND; BITPOSITION = 0; };\n"
    "\tMESSAGE DOOR_OPEN {\n"
    "\t\tMESSAGEPROPERTY = SEND; MESSAGESIZE = 8;\n"  // 45
    "\t\tNETWORKMESSAGE = NM_DOOR_OPEN;\n"
    "\t};\n"
    "\tMESSAGE LOCK_REQUEST {\n"
    "\t\tMESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 8;\n"
    "\t\tNETWORKMESSAGE = NM_LOCK_REQUEST;\n"  // 50
    "\t};\n"
    "};\n";  // 52

std::string edited(const edit_case& c) {
  std::vector<text_edit> edits = c.more_edits;
  // The edit of from and to goes in front, because the further edits apply to the text it leaves.
  if (!c.from.empty()) edits.insert(edits.begin(), text_edit{c.from, c.to});
  return edited(door_oil, edits);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A newline at the end of the text gives no extra empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

process_result run_edit(const edit_case& c, const scoped_temp_dir& work, bool japanese) {
  write_file(work.file("door.oil"), edited(c));
  // Must exist even when nothing is written: is_empty() in expect_explained() throws for a missing
  // folder.
  std::filesystem::create_directories(work.file("out"));
  std::vector<std::string> args = c.args;
  // Only a "data" right after "-I" is replaced, by the real folder, as the program runs inside
  // `work`. The loop starts at 1 to look one argument back.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "data" && args[i - 1] == "-I") args[i] = data_dir();
  }
  if (japanese) args.insert(args.begin(), "-lj");
  args.push_back("door.oil");
  return run_nira(args, work.path());
}

void expect_explained(const edit_case& c, const process_result& r, const scoped_temp_dir& work,
                      const std::string& note_word) {
  EXPECT_EQ(1, r.status);
  const std::vector<std::string> lines = lines_of(r.err);
  const auto line = std::find(lines.begin(), lines.end(), c.line);
  // Leaves this function when the line is missing, so that `line + 1` below is valid.
  ASSERT_NE(line, lines.end()) << r.err;
  for (auto before = lines.begin(); before != line; ++before) {
    EXPECT_NE(std::string::npos, before->find("warning: ")) << *before;
  }
  // One note may hold several facts in a row, hence the inner loop. A fact that appears only in a
  // note before its predecessor's counts as missing.
  auto fact = c.facts.begin();
  for (auto note = line + 1; note != lines.end(); ++note) {
    EXPECT_NE(std::string::npos, note->find(": " + note_word)) << "not a note: " << *note;
    while (fact != c.facts.end() && note->find(*fact) != std::string::npos) ++fact;
  }
  if (fact != c.facts.end()) ADD_FAILURE() << "missing from the notes: " << *fact << "\n" << r.err;
  EXPECT_TRUE(std::filesystem::is_empty(work.file("out")));
}

}  // namespace nira_test
