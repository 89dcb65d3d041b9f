// The notes after the checks of the CAN modules, run as a user meets them:
// one edit of a valid door/body configuration per case. Each case pins the
// line the check is specified to print, byte for byte, and the facts its
// notes must give: the declarations (with their file and line), the values
// that meet, the fix. The line itself stays as it always was; the notes
// come right after it and nothing else does.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/note_lines.h"
#include "support/process.h"
#include "support/text_edits.h"
#include "vedrin/message.h"

namespace nira_test {
namespace {

// Generates all eight files with -indirectnm_canmw. The line numbers of
// the notes below count from its first line.
const char door_configuration[] =
    "#include \"implementation.oil\"\n"                                   // 1
    "\n"                                                                 // 2
    "CPU door_ecu {\n"                                                   // 3
    "\tCANCOMMON common {\n"                                             // 4
    "\t\tMAINCYCLE = 10;\n"                                              // 5
    "\t\tCOMUSERCVINT = FALSE;\n"                                        // 6
    "\t};\n"                                                             // 7
    "\n"                                                                 // 8
    "\tCANNODE door {\n"                                                 // 9
    "\t\tNODEID = 0;\n"                                                  // 10
    "\t\tOWNNODE = TRUE { OWNCANID = 0x120; };\n"                        // 11
    "\t\tDELTAINC = 2;\n"                                                // 12
    "\t\tDELTADEC = 1;\n"                                                // 13
    "\t};\n"                                                             // 14
    "\n"                                                                 // 15
    "\tCANNODE body {\n"                                                 // 16
    "\t\tNODEID = 1;\n"                                                  // 17
    "\t\tOWNNODE = FALSE { MAINUSECANID = 0x130; };\n"                   // 18
    "\t\tDELTAINC = 4;\n"                                                // 19
    "\t\tDELTADEC = 1;\n"                                                // 20
    "\t};\n"                                                             // 21
    "\n"                                                                 // 22
    "\tCANDRV driver {\n"                                                // 23
    "\t\tBAUDRATE = 500;\n"                                              // 24
    "\t\tUSESLEEPMODE = TRUE;\n"                                         // 25
    "\t\tUSEPOLRCV = TRUE;\n"                                            // 26
    "\t\tRCVCANID = 0x130;\n"                                            // 27
    "\t};\n"                                                             // 28
    "\n"                                                                 // 29
    "\tCANNM nm {\n"                                                     // 30
    "\t\tTERROR = 1000;\n"                                               // 31
    "\t\tTWAITBUSSLEEP = 1500;\n"                                        // 32
    "\t\tUSEMONITOR = TOB { TOBTIME = 500; };\n"                         // 33
    "\t\tNMUSESLEEP = TRUE;\n"                                           // 34
    "\t\tMYNODEID = 0;\n"                                                // 35
    "\t};\n"                                                             // 36
    "\n"                                                                 // 37
    "\tCANCOM com { };\n"                                                // 38
    "\n"                                                                 // 39
    "\tIPDU DOOR_STATUS {\n"                                             // 40
    "\t\tSIZEINBITS = 16;\n"                                             // 41
    "\t\tIPDUPROPERTY = SENT {\n"                                        // 42
    "\t\t\tTRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; };\n"         // 43
    "\t\t};\n"                                                           // 44
    "\t\tCANID = 0x120;\n"                                               // 45
    "\t\tMESSAGEFORMAT = CANID;\n"                                       // 46
    "\t};\n"                                                             // 47
    "\n"                                                                 // 48
    "\tIPDU BODY_COMMAND {\n"                                            // 49
    "\t\tSIZEINBITS = 8;\n"                                              // 50
    "\t\tIPDUPROPERTY = RECEIVED { TIMEOUT = 500; };\n"                  // 51
    "\t\tCANID = 0x130;\n"                                               // 52
    "\t};\n"                                                             // 53
    "\n"                                                                 // 54
    "\tNETWORKMESSAGE NM_DOOR_OPEN { IPDU = DOOR_STATUS; BITPOSITION = 0; };\n"  // 55
    "\tNETWORKMESSAGE NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 8; };\n"     // 56
    "\tNETWORKMESSAGE NM_LOCK { IPDU = BODY_COMMAND; BITPOSITION = 0; };\n"      // 57
    "\n"                                                                 // 58
    "\tMESSAGE DOOR_OPEN { MESSAGEPROPERTY = SEND; MESSAGESIZE = 1; NETWORKMESSAGE = NM_DOOR_OPEN; };\n"
    "\tMESSAGE WINDOW { MESSAGEPROPERTY = SEND; MESSAGESIZE = 8; NETWORKMESSAGE = NM_WINDOW; };\n"
    "\tMESSAGE LOCK { MESSAGEPROPERTY = RECEIVE; MESSAGESIZE = 2; NETWORKMESSAGE = NM_LOCK; };\n"
    "};\n";  // MESSAGEs on 59, 60, 61

// One row of a case table: how to change a configuration and what nira must then print. The tables
// fill the members by position, so their order is fixed. A new member belongs at the end with a
// default value, otherwise the existing rows stop matching their members.
struct note_case {
  // Only a label for the failure trace; it has no effect on the run. It points to a string
  // literal, so nothing has to own it.
  const char* what;
  // Search and replacement pairs applied to the base text. The locations in facts count lines of
  // the edited text, so a replacement that adds or drops a newline moves everything below it. The
  // row that removes the CANNM object therefore puts six newlines in place of the six it takes
  // out.
  std::vector<text_edit> edits;
  // Compared for equality with a whole printed line, so a changed quote or space is enough to
  // fail. In the Japanese tables it is UTF-8 and gets converted before the comparison.
  std::string line;                 // the specified line, whole
  // Matched as substrings, in no particular order. A fact that ends in a newline also pins the end
  // of its note; one without it accepts further text after the match.
  std::vector<std::string> facts;   // each in one of the notes right after it
  // The module selection passed to nira. Rows that leave it out get this default; the driver table
  // overrides it with -indirectnm_candrv.
  std::vector<std::string> options = {"-indirectnm_canmw"};
};

// Splits at newlines and drops them. A final newline adds no empty last line, while blank lines
// inside the text are kept: "a\n\nb\n" gives "a", "" and "b", and empty text gives no lines. This
// matters to expect_line_and_notes, where an extra empty line at the end would count as something
// that is not a note.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // The last line may lack its newline; it then runs to the end of the text, and the step past
    // it below ends the loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    // Steps over the newline itself. After an unterminated last line this is one past the size,
    // which the loop condition handles since it compares with less-than.
    at = end + 1;
  }
  return lines;
}

// Writes the edited configuration into the work directory and runs nira there. Of the case it uses
// only the edits and the options; checking the line and the facts is left to the caller. The
// directory belongs to the caller too, so the output can still be inspected after the run.
process_result run_edit(const std::string& base, const note_case& c, bool japanese,
                        const scoped_temp_dir& work) {
  // The name is part of the expected output: the notes begin their locations with door.oil, just
  // as the file is named on the command line. The driver configuration is written under this name
  // as well, so its facts also say door.oil.
  write_file(work.file("door.oil"), edited(base, c.edits));
  // A copy, because the case is const and the language option and the common arguments are added
  // per run.
  std::vector<std::string> args = c.options;
  if (japanese) args.insert(args.begin(), "-lj");
  // Both out and door.oil are relative names, so they refer to the work directory and no temporary
  // path appears in the notes. The -I directory serves the #include of implementation.oil at the
  // top of the door configuration.
  args.insert(args.end(), {"-I", data_dir(), "-n", "out", "door.oil"});
  return run_nira(args, work.path());
}

// The run stops at the specified line; only notes follow it, and they hold
// every fact. Warnings a run may print before the error are no concern here.
void expect_line_and_notes(const process_result& r, const std::string& line,
                           const std::vector<std::string>& facts) {
  // Not fatal: with a wrong exit status the comparison of the output below still runs and shows
  // what was printed instead.
  EXPECT_EQ(1, r.status);
  const std::vector<std::string> printed = lines_of(r.err);
  // Finds the first printed line equal to the expected one. Whatever comes before it is skipped
  // without a check, which is how warnings get through.
  std::size_t at = 0;
  while (at < printed.size() && printed[at] != line) ++at;
  // A fatal assertion leaves only this function, so run_cases still makes its own check and goes
  // on to the next case. Without the stop, each fact would be reported as missing too and hide the
  // real cause. ASSERT_LT also requires this function to return void.
  ASSERT_LT(at, printed.size()) << "the line is missing:\n" << line << "\nin:\n" << r.err;
  std::string notes;
  // Runs to the end of the output, so a second error, a late warning or a blank line after the
  // specified line fails the case.
  for (std::size_t i = at + 1; i < printed.size(); ++i) {
    // English and Japanese runs both come through here, so is_note_line has to recognise the
    // Japanese note form in CP932 bytes as well as the English one.
    EXPECT_TRUE(is_note_line(printed[i])) << "not a note after the line: " << printed[i];
    // The size is in bytes. 239 is the longest accepted note; a Japanese character of two bytes in
    // CP932 counts twice, so a note made up of such characters may hold at most 119 of them.
    EXPECT_LT(printed[i].size(), 240u) << "a note runs across the screen: " << printed[i];
    // Puts back the newline that lines_of removed. It lets a fact ending in a newline match, and
    // it keeps a fact without one from matching across two neighbouring notes.
    notes += printed[i] + "\n";
  }
  // One note may satisfy several facts, and a note that no fact mentions is accepted. To forbid
  // extra wording, a row has to pin the end of the note with a newline.
  for (const std::string& fact : facts) {
    EXPECT_NE(std::string::npos, notes.find(fact)) << "no note says: " << fact << "\nnotes:\n" << notes;
  }
}

// Runs each case in English: edit, run, compare the output, then look for leftover files. The
// cases are independent, since each starts again from the unedited base.
void run_cases(const std::string& base, const std::vector<note_case>& cases) {
  for (const note_case& c : cases) {
    // Adds the label of the case to each failure reported in this iteration, including those
    // raised inside expect_line_and_notes, which does not know the case.
    SCOPED_TRACE(c.what);
    // A new directory per case: a file generated by one case cannot be taken for a leftover of the
    // next. It has to live until the check for the module file at the end of the iteration.
    scoped_temp_dir work;
    const process_result r = run_edit(base, c, false, work);
    expect_line_and_notes(r, c.line, c.facts);
    // A failed check must stop nira before it writes its output. The stream serves only to test
    // whether the file exists: good() is false when it could not be opened.
    EXPECT_FALSE(std::ifstream(work.file("out/can_com_table.c")).good()) << "a module file is left";
  }
}

// The same with -lj: the cases' line and facts are Japanese (UTF-8 here).
void run_cases_in_japanese(const std::string& base, const std::vector<note_case>& cases) {
  // Follows the same path as run_cases, but leaves out the look for a leftover module file, which
  // the English cases already make.
  for (const note_case& c : cases) {
    SCOPED_TRACE(c.what);
    scoped_temp_dir work;
    const process_result r = run_edit(base, c, true, work);
    std::vector<std::string> facts;
    // nira prints Japanese in CP932, so the UTF-8 of the tables has to be converted before a byte
    // comparison can match. ASCII parts such as door.oil:55 or 0x130 keep their bytes. The second
    // byte of a CP932 character is never a newline, so lines_of cannot split one in half.
    for (const std::string& fact : c.facts) facts.push_back(vedrin::utf8_to_cp932(fact));
    expect_line_and_notes(r, vedrin::utf8_to_cp932(c.line), facts);
  }
}

// Shows that the unedited base passes the checks. The tables below depend on it: if the base
// itself were refused, the error of a case could not be put down to its edit.
TEST(notes_module_checks, the_door_configuration_generates) {
  scoped_temp_dir work;
  // A case without edits leaves the base as it is. run_edit does not read the empty line and
  // facts; the options take their default, the same one the door cases run with.
  const process_result r = run_edit(door_configuration, {"valid", {}, "", {}}, false, work);
  EXPECT_EQ(0, r.status) << r.err;
  // Looks at notes only, so a warning without notes would pass here. The error output is shown if
  // the check fails.
  EXPECT_TRUE(note_lines(r.err).empty()) << r.err;
}

// The layout cases follow from size and position. With MESSAGESIZE 12 at BITPOSITION 0, DOOR_OPEN
// covers bits 0 to 11, so WINDOW at 8 collides and the first free bit is 12. A data ID takes bits
// 0 to 7, which leaves 8 as the first free bit. With SIZEINBITS 12 the frame ends at bit 11, but
// WINDOW needs bits 8 to 15. Identifiers appear in decimal in the error and in hex in the notes:
// 304 is 0x130, 289 is 0x121, 293 is 0x125.
TEST(notes_module_checks, say_where_the_objects_are_and_what_to_change) {
  // Added objects go onto an existing line to keep the locations of the base: SPARE is reported on
  // 38 beside com, lamp on 23 beside driver. The two tabs in a search text such as "\t\tCANID =
  // 0x130;" keep it from matching inside RCVCANID or MAINUSECANID. The RCVQUEUENUM row needs three
  // edits because USEPOLRCV must be the opposite of COMUSERCVINT and CANRCVINT must equal it;
  // changing COMUSERCVINT alone would break those rules as well.
  const std::vector<note_case> cases = {
      // ---- the frame layout ----
      {"two signals at BITPOSITION 0",
       {{"NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 8;", "NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 0;"}},
       "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `NM_DOOR_OPEN' and `NM_WINDOW' is overlapping",
       {"nira: door.oil:55: note: `NM_DOOR_OPEN' is declared here: its MESSAGE `DOOR_OPEN' covers "
        "bit 0 of `DOOR_STATUS'\n",
        "nira: door.oil:56: note: `NM_WINDOW' is declared here: its BITPOSITION 0 is already "
        "taken; the first free bit is 1\n"}},
      {"a signal starting inside a wider one",
       {{"MESSAGESIZE = 1; NETWORKMESSAGE = NM_DOOR_OPEN", "MESSAGESIZE = 12; NETWORKMESSAGE = NM_DOOR_OPEN"}},
       "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `NM_DOOR_OPEN' and `NM_WINDOW' is overlapping",
       {"door.oil:55: note: `NM_DOOR_OPEN' is declared here: its MESSAGE `DOOR_OPEN' covers bits 0 "
        "to 11 of `DOOR_STATUS'",
        "door.oil:56: note: `NM_WINDOW' is declared here: its BITPOSITION 8 is already taken; the "
        "first free bit is 12"}},
      {"a signal inside the data ID byte",
       {{"MESSAGEFORMAT = CANID;", "MESSAGEFORMAT = DATA { DATAID = 1; };"}},
       "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `DATAID' and `NM_DOOR_OPEN' is overlapping",
       {"door.oil:46: note: the data ID of `DOOR_STATUS' fills bits 0 to 7",
        "door.oil:55: note: `NM_DOOR_OPEN' is declared here: its BITPOSITION 0 is already taken; "
        "the first free bit is 8"}},
      {"a signal beyond SIZEINBITS",
       {{"SIZEINBITS = 16;", "SIZEINBITS = 12;"}},
       "nira: error: attribute `SIZEINBITS' in DOOR_STATUS is invalid value `12'",
       {"door.oil:41: note: SIZEINBITS of `DOOR_STATUS' is 12",
        "door.oil:56: note: `NM_WINDOW' is declared here: its MESSAGE `WINDOW' covers bits 8 to 15 "
        "of `DOOR_STATUS'"}},
      {"an IPDU no network message names",
       {{"\tCANCOM com { };", "\tCANCOM com { }; IPDU SPARE { IPDUPROPERTY = RECEIVED { }; CANID = 0x140; };"}},
       "nira: error: `SPARE' is not referred from every object",
       {"door.oil:38: note: `SPARE' is declared here", "nira: note: no NETWORKMESSAGE names `SPARE' as its IPDU"}},
      {"a network message no message names",
       {{"BITPOSITION = 0; };\n\n", "BITPOSITION = 0; }; NETWORKMESSAGE NM_SPARE { IPDU = BODY_COMMAND; BITPOSITION = 4; };\n\n"}},
       "nira: error: `NM_SPARE' is not referred from every object",
       {"door.oil:57: note: `NM_SPARE' is declared here",
        "nira: note: no MESSAGE names `NM_SPARE' as its NETWORKMESSAGE"}},
      {"a sent message in a received IPDU",
       {{"LOCK { MESSAGEPROPERTY = RECEIVE;", "LOCK { MESSAGEPROPERTY = SEND;"}},
       "nira: error: attribute `MESSAGEPROPERTY' in LOCK is different direction from `IPDUPROPERTY' in BODY_COMMAND",
       {"door.oil:61: note: MESSAGEPROPERTY of `LOCK' is SEND",
        "door.oil:51: note: IPDUPROPERTY of `BODY_COMMAND' is RECEIVED"}},
      // ---- the IPDU checker: CAN-IDs in hex beside the decimal ----
      {"two IPDUs with one CANID",
       {{"\t\tCANID = 0x120;", "\t\tCANID = 0x130;"}},
       "nira: error: attribute `CANID' in BODY_COMMAND and `CANID' in DOOR_STATUS are `304'",
       {"door.oil:49: note: `BODY_COMMAND' is declared here", "door.oil:40: note: `DOOR_STATUS' is declared here",
        "door.oil:52: note: identifier 304 is 0x130"}},
      {"one CANID, two formats",
       {{"\t\tCANID = 0x130;", "\t\tCANID = 0x120; MESSAGEFORMAT = DATA { DATAID = 1; };"}},
       "nira: error: `MESSAGEFORMAT' is not corresponding though attribute value `CANID' is equal by "
       "`IPDU' object `BODY_COMMAND' and `DOOR_STATUS'",
       {"door.oil:52: note: MESSAGEFORMAT of `BODY_COMMAND' is DATA",
        "door.oil:46: note: MESSAGEFORMAT of `DOOR_STATUS' is CANID"}},
      // ---- CANNODE ----
      {"the CAN-ID check: a node whose frame nobody receives",
       {{"MAINUSECANID = 0x130;", "MAINUSECANID = 0x121;"}},
       "nira: error: `289(MAINUSECANID)' of `CANNODE' object doesn't exist in `CANID' of `IPDU' object",
       {"nira: door.oil:16: note: `body' is declared here\n", "nira: door.oil:18: note: identifier 289 is 0x121\n",
        "nira: note: the received IPDUs carry CANID 0x130\n"}},
      {"the own node's CAN-ID sent by no IPDU",
       {{"OWNCANID = 0x120;", "OWNCANID = 0x125;"}},
       "nira: error: `293(OWNNODE)' of `CANNODE' object doesn't exist in `CANID' of `IPDU' object",
       {"door.oil:9: note: `door' is declared here", "door.oil:11: note: identifier 293 is 0x125",
        "nira: note: the sent IPDUs carry CANID 0x120"}},
      {"two nodes with one NODEID",
       {{"NODEID = 1;", "NODEID = 0;"}},
       "nira: error: attribute `NODEID' in door and `NODEID' in body are `0'",
       {"door.oil:9: note: `door' is declared here", "door.oil:16: note: `body' is declared here"}},
      {"two nodes with one MAINUSECANID",
       {{"\tCANDRV driver {", "\tCANNODE lamp { NODEID = 2; OWNNODE = FALSE { MAINUSECANID = 0x130; }; }; CANDRV driver {"}},
       "nira: error: attribute `MAINUSECANID' in body and `MAINUSECANID' in lamp are `304'",
       {"door.oil:16: note: `body' is declared here", "door.oil:23: note: `lamp' is declared here",
        "door.oil:23: note: identifier 304 is 0x130"}},
      {"two own nodes",
       {{"OWNNODE = FALSE { MAINUSECANID = 0x130; }", "OWNNODE = TRUE { OWNCANID = 0x130; }"}},
       "nira: error: Two or more TRUE cannot be set to attribute `OWNNODE' of CANNODE object.",
       {"door.oil:11: note: `door' sets OWNNODE = TRUE here", "door.oil:18: note: `body' sets OWNNODE = TRUE here"}},
      {"no own node",
       {{"OWNNODE = TRUE { OWNCANID = 0x120; }", "OWNNODE = FALSE { MAINUSECANID = 0x131; }"}},
       "nira: error: OWNNODE ( Attribute `OWNNODE' of `CANNODE' object is specified for `TRUE' ) is undefined.",
       {"nira: note: mark the node the generated code runs on with OWNNODE = TRUE { OWNCANID = <its CAN-ID>; }"}},
      // ---- CANCOMMON ----
      {"a window mask without bit 8",
       {{"MAINCYCLE = 10;", "MAINCYCLE = 10; WINDOWMASK = 0x600;"}},
       "nira: error: attribute `WINDOWMASK' in common is invalid value `1536'",
       {"door.oil:4: note: `common' is declared here",
        "door.oil:5: note: WINDOWMASK 0x600 must set bits 8 to 10 (0x700) and clear bits 0 to 2 (0x007)"}},
      {"a source identifier inside the window",
       {{"MAINCYCLE = 10;", "MAINCYCLE = 10; SOURCEID = 0x01F;"}},
       "nira: error: attribute `SOURCEID' or `WINDOWMASK' of `common' is illegal",
       {"door.oil:5: note: SOURCEID 0x01F shares the bits 0x010 with WINDOWMASK 0x7F0"}},
      {"an identifier base outside the window",
       {{"MAINCYCLE = 10;", "MAINCYCLE = 10; IDBASE = 0x80;"}},
       "nira: error: attribute `IDBASE' or `WINDOWMASK' of `common' is illegal",
       {"door.oil:5: note: IDBASE 0x080 moved to the lowest set bit of WINDOWMASK 0x7F0 is 0x800"}},
      // ---- the main cycle ----
      {"TERROR between two multiples",
       {{"TERROR = 1000;", "TERROR = 1005;"}},
       "nira: error: attribute `TERROR' of `CANNM'(nm) should be a multiple at the `MAINCYCLE'",
       {"door.oil:30: note: `nm' is declared here",
        "door.oil:31: note: TERROR of `nm' is 1005 and MAINCYCLE of `common' is 10: the nearest "
        "multiples are 1000 and 1010"}},
      {"SNDSTOP below twice the main cycle",
       {{"CANCOM com { };", "CANCOM com { SNDSTOP = 10; };"}},
       "nira: error: attribute `SNDSTOP' of `CANCOM'(com) should be a multiple at the `MAINCYCLE'",
       {"door.oil:38: note: `com' is declared here",
        "door.oil:38: note: SNDSTOP of `com' is 10 and MAINCYCLE of `common' is 10: SNDSTOP must be "
        "a multiple of it and at least 20"}},
      {"one receive queue with reception by interrupt",
       {{"COMUSERCVINT = FALSE;", "COMUSERCVINT = TRUE;"},
        {"USEPOLRCV = TRUE;", "USEPOLRCV = FALSE; CANRCVINT = TRUE; USECOMRCV = TRUE;"},
        {"CANCOM com { };", "CANCOM com { RCVQUEUENUM = 1; };"}},
       "nira: error: When `COMUSERCVINT' is `TRUE', attribute `RCVQUEUENUM' of `com'(CANCOM) cannot set `1'",
       {"door.oil:38: note: RCVQUEUENUM of `com' is 1", "door.oil:6: note: COMUSERCVINT of `common' is TRUE",
        "nira: note: reception by interrupt needs RCVQUEUENUM of 2 or more"}},
      // ---- CANDRV ----
      {"a port the channel lacks",
       {{"BAUDRATE = 500;", "BAUDRATE = 500; PORTIN = 95; CLOCK = 32;"}},
       "nira: error: The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `driver' is illegal",
       {"door.oil:23: note: `driver' is declared here", "door.oil:24: note: CHANNEL 0 takes PORTIN 77 or 83, not 95",
        "door.oil:23: note: CLOCK 32 needs a NUMTQ other than 20"}},
      {"the driver sending NM frames in indirect NM",
       {{"BAUDRATE = 500;", "BAUDRATE = 500; USENMSND = TRUE;"}},
       "nira: error: When Use IndirectNM, Specify `FALSE' as attribute `USENMSND', please.",
       {"door.oil:24: note: USENMSND of `driver' is TRUE",
        "the driver needs USENMSND = FALSE, USENMRCV = FALSE and USECOMSND = TRUE"}},
      {"an identifier received twice",
       {{"RCVCANID = 0x130;", "RCVCANID = 0x130; RCVCANID = 0x12F; RCVCANID = 0x130;"}},
       "nira: error: RCVCANID `304' is not unique on CANDRV object",
       {"door.oil:23: note: `driver' is declared here", "door.oil:27: note: RCVCANID 0x130 is listed here"}},
      {"sleep mode against NM",
       {{"USESLEEPMODE = TRUE;", "USESLEEPMODE = FALSE;"}},
       "nira: error: The attribute of `NMUSESLEEP'(CANNM) and `USESLEEPMODE'(CANDRV) must be the same.",
       {"door.oil:34: note: NMUSESLEEP of `nm' is TRUE", "door.oil:25: note: USESLEEPMODE of `driver' is FALSE"}},
      {"polling against interrupt reception",
       {{"USEPOLRCV = TRUE;", "USEPOLRCV = FALSE;"}},
       "nira: error: When attribute `COMUSERCVINT'(CANCOMMON) is `FALSE', Specify `TRUE' as "
       "attribute`USEPOLRCV'(CANDRV).",
       {"door.oil:6: note: COMUSERCVINT of `common' is FALSE", "door.oil:26: note: USEPOLRCV of `driver' is FALSE",
        "USEPOLRCV must be the opposite of COMUSERCVINT"}},
      // ---- notes from a model that lacks what they would name ----
      {"no CANNM to compare the sleep mode with",
       {{"\tCANNM nm {\n\t\tTERROR = 1000;\n\t\tTWAITBUSSLEEP = 1500;\n\t\tUSEMONITOR = TOB { TOBTIME = 500; };\n"
         "\t\tNMUSESLEEP = TRUE;\n\t\tMYNODEID = 0;\n\t};",
         "\n\n\n\n\n\n"}},
       "nira: error: The attribute of `NMUSESLEEP'(CANNM) and `USESLEEPMODE'(CANDRV) must be the same.",
       {"nira: note: no CANNM object gives NMUSESLEEP\n", "door.oil:25: note: USESLEEPMODE of `driver' is TRUE"}},
  };
  run_cases(door_configuration, cases);
}

// With -lj the line and its notes are Japanese, in the same order.
TEST(notes_module_checks, are_japanese_with_lj) {
  // The literals reach utf8_to_cp932 as the compiler stored them, so this file must be read and
  // compiled as UTF-8; with another character set the conversion would get the wrong bytes. The
  // edits and the positions match rows of the English table, so a difference between the languages
  // can only lie in the wording.
  const struct {
    note_case c;  // the line and facts in Japanese (UTF-8 here)
  } cases[] = {
      {{"two signals at BITPOSITION 0",
        {{"NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 8;", "NM_WINDOW { IPDU = DOOR_STATUS; BITPOSITION = 0;"}},
        "nira: エラー: `NETWORKMESSAGE'オブジェクト`NM_DOOR_OPEN'と`NM_WINDOW'の`BITPOSITION'が重複しています",
        {"door.oil:55: 注記: `NM_DOOR_OPEN'はここで宣言されています。そのMESSAGE `DOOR_OPEN'は`DOOR_STATUS'の"
         "ビット0を占めます",
         "door.oil:56: 注記: `NM_WINDOW'はここで宣言されています。そのBITPOSITION 0はすでに使われています。"
         "最初の空きビットは1です"}}},
      {{"the CAN-ID check",
        {{"MAINUSECANID = 0x130;", "MAINUSECANID = 0x121;"}},
        "nira: エラー: `CANNODE'オブジェクトの`289(MAINUSECANID)'が`IPDU'オブジェクトの`CANID'に存在しません",
        {"door.oil:16: 注記: `body'はここで宣言されています", "door.oil:18: 注記: 識別子289は0x121です",
         "nira: 注記: 受信IPDUのCANIDは0x130です"}}},
      {{"TERROR between two multiples",
        {{"TERROR = 1000;", "TERROR = 1005;"}},
        "nira: エラー: `nm'(CANNM)の属性値`TERROR'は`MAINCYCLE'の倍数でなければなりません",
        {"door.oil:31: 注記: `nm'のTERRORは1005、`common'のMAINCYCLEは10です。近い倍数は1000と1010です"}}},
      {{"a port the channel lacks",
        {{"BAUDRATE = 500;", "BAUDRATE = 500; PORTIN = 95;"}},
        "nira: エラー: driverの属性値`CHANNEL,NUMTQ,CLOCK,PORT'の組み合わせが不正です",
        {"door.oil:23: 注記: `driver'はここで宣言されています",
         "door.oil:24: 注記: CHANNEL 0のPORTINは77か83です (95ではありません)"}}},
  };
  // Wraps each row in a vector of one, since run_cases_in_japanese takes a list. Each row still
  // gets its own trace label and work directory.
  for (const auto& japanese : cases) run_cases_in_japanese(door_configuration, {japanese.c});
}

// Two IPDUs on one CAN-ID, a message of the wrong direction, the own node
// and the node identifiers: the notes say which IPDU is sent and which
// received, and what to write instead (the property, the node to make
// OWNNODE = FALSE, the identifiers still free).
const std::vector<text_edit> sent_twice_on_0x120 = {
    {"\tCANCOM com { };",
     "\tCANCOM com { }; IPDU DOOR_EXTRA { SIZEINBITS = 8; IPDUPROPERTY = SENT { TRANSMISSIONMODE = DIRECT; }; "
     "CANID = 0x120; MESSAGEFORMAT = CANID; };"}};
// Puts both IPDUs on 0x130 with DATAID 1. The second search text includes the closing brace
// because after the first edit DOOR_STATUS has a CANID = 0x130 line too, followed by MESSAGEFORMAT
// instead. The second edit adds a line, so MESSAGEFORMAT of BODY_COMMAND is on 53 and everything
// after it moves down by one. The signals at BITPOSITION 0 now lie in the data ID byte as well,
// yet the expected error is the DATAID clash: that check has to report before the layout check.
const std::vector<text_edit> one_data_id_sent_and_received = {
    {"\t\tCANID = 0x120;\n\t\tMESSAGEFORMAT = CANID;", "\t\tCANID = 0x130;\n\t\tMESSAGEFORMAT = DATA { DATAID = 1; };"},
    {"\t\tCANID = 0x130;\n\t};", "\t\tCANID = 0x130;\n\t\tMESSAGEFORMAT = DATA { DATAID = 1; };\n\t};"}};

// The lists of free identifiers show eight values and then dots. With DATAID 1 taken they start 0,
// 2, 3 and stop at 8. With NODEID 0 used twice and 1 used by lamp they run from 2 to 9. The advice
// names one object to change: in the CANID and DATAID clashes the first one in the error line, in
// the node cases the later node, body.
TEST(notes_module_checks, say_which_is_sent_and_what_to_write) {
  // Some edits break more than one rule, so these rows also fix the order of the checks. No
  // NETWORKMESSAGE names DOOR_EXTRA, yet its CANID clash is reported first. In the row with a
  // third node, lamp shares MAINUSECANID 0x130 with body, but the NODEID clash comes first. The
  // order of the names in an error is not the order of declaration: DOOR_EXTRA is on 38 and
  // DOOR_STATUS on 40, yet DOOR_STATUS is named first.
  const std::vector<note_case> cases = {
      {"two sent IPDUs on one CAN-ID",
       sent_twice_on_0x120,
       "nira: error: attribute `CANID' in DOOR_STATUS and `CANID' in DOOR_EXTRA are `288'",
       {"nira: door.oil:40: note: `DOOR_STATUS' is declared here\n",
        "nira: door.oil:38: note: `DOOR_EXTRA' is declared here\n",
        "nira: door.oil:45: note: `DOOR_STATUS' is sent with CANID 0x120\n",
        "nira: door.oil:38: note: `DOOR_EXTRA' is sent with CANID 0x120\n",
        "nira: note: give `DOOR_STATUS' another CANID, or let the IPDUs share CANID 0x120 with MESSAGEFORMAT = "
        "DATA { DATAID = <n>; } and a DATAID of their own\n"}},
      {"a sent and a received IPDU on one CAN-ID",
       {{"\t\tCANID = 0x120;", "\t\tCANID = 0x130;"}},
       "nira: error: attribute `CANID' in BODY_COMMAND and `CANID' in DOOR_STATUS are `304'",
       {"nira: door.oil:52: note: `BODY_COMMAND' is received with CANID 0x130\n",
        "nira: door.oil:45: note: `DOOR_STATUS' is sent with CANID 0x130\n",
        "give `BODY_COMMAND' another CANID, or let the IPDUs share CANID 0x130"}},
      {"one DATAID twice on a shared CAN-ID",
       one_data_id_sent_and_received,
       "nira: error: attribute `DATAID' in BODY_COMMAND and `DATAID' in DOOR_STATUS are `1'",
       {"nira: door.oil:49: note: `BODY_COMMAND' is declared here\n",
        "nira: door.oil:53: note: `BODY_COMMAND' is received with CANID 0x130 and DATAID 1\n",
        "nira: door.oil:46: note: `DOOR_STATUS' is sent with CANID 0x130 and DATAID 1\n",
        "nira: note: the DATAIDs free on CANID 0x130 are 0, 2, 3, 4, 5, 6, 7, 8, ...; give `BODY_COMMAND' one of "
        "them\n"}},
      {"a SEND message in a RECEIVED IPDU",
       {{"LOCK { MESSAGEPROPERTY = RECEIVE;", "LOCK { MESSAGEPROPERTY = SEND;"}},
       "nira: error: attribute `MESSAGEPROPERTY' in LOCK is different direction from `IPDUPROPERTY' in BODY_COMMAND",
       {"nira: note: write MESSAGEPROPERTY = RECEIVE; in `LOCK', the direction of its IPDU `BODY_COMMAND', or give "
        "it a NETWORKMESSAGE in an IPDU of that direction\n"}},
      {"a RECEIVE message in a SENT IPDU",
       {{"WINDOW { MESSAGEPROPERTY = SEND;", "WINDOW { MESSAGEPROPERTY = RECEIVE;"}},
       "nira: error: attribute `MESSAGEPROPERTY' in WINDOW is different direction from `IPDUPROPERTY' in DOOR_STATUS",
       {"write MESSAGEPROPERTY = SEND; in `WINDOW', the direction of its IPDU `DOOR_STATUS'"}},
      {"two own nodes",
       {{"OWNNODE = FALSE { MAINUSECANID = 0x130; }", "OWNNODE = TRUE { OWNCANID = 0x130; }"}},
       "nira: error: Two or more TRUE cannot be set to attribute `OWNNODE' of CANNODE object.",
       {"nira: note: only the node the generated code runs on has OWNNODE = TRUE: set OWNNODE = FALSE { "
        "MAINUSECANID = <the CAN-ID it sends>; } in `body'\n"}},
      {"one NODEID twice, with a third node",
       {{"NODEID = 1;", "NODEID = 0;"},
        {"\tCANDRV driver {", "\tCANNODE lamp { NODEID = 1; OWNNODE = FALSE { MAINUSECANID = 0x130; }; }; CANDRV driver {"}},
       "nira: error: attribute `NODEID' in door and `NODEID' in body are `0'",
       {"nira: note: the NODEIDs free are 2, 3, 4, 5, 6, 7, 8, 9, ...; give `body' one of them\n"}},
  };
  // These rows keep the default options, so they run the same modules as the first table; several
  // repeat an edit from there and pin the advice instead of the positions.
  run_cases(door_configuration, cases);
}

// Runs a selection of the cases above with -lj. Here the NODEID clash has no third node, so only 0
// is taken and the free list starts at 1 and ends at 8.
TEST(notes_module_checks, say_which_is_sent_and_what_to_write_in_japanese) {
  // Several facts stop in the middle of a sentence, as the one that gives BODY_COMMAND another
  // CANID does. They pin the advice up to that point and leave the rest of the note open.
  const std::vector<note_case> cases = {
      {"a sent and a received IPDU on one CAN-ID",
       {{"\t\tCANID = 0x120;", "\t\tCANID = 0x130;"}},
       "nira: エラー: 属性`CANID'(BODY_COMMAND) と`CANID'(DOOR_STATUS) が共に`304'です",
       {"door.oil:52: 注記: `BODY_COMMAND'はCANID 0x130で受信されます", "door.oil:45: 注記: `DOOR_STATUS'はCANID 0x130で送信されます",
        "nira: 注記: `BODY_COMMAND'に別のCANIDを指定するか"}},
      {"one DATAID twice on a shared CAN-ID",
       one_data_id_sent_and_received,
       "nira: エラー: 属性`DATAID'(BODY_COMMAND) と`DATAID'(DOOR_STATUS) が共に`1'です",
       {"nira: 注記: CANID 0x130で空いているDATAIDは0, 2, 3, 4, 5, 6, 7, 8, ...です。`BODY_COMMAND'にそのいずれかを指定してください"}},
      {"two own nodes",
       {{"OWNNODE = FALSE { MAINUSECANID = 0x130; }", "OWNNODE = TRUE { OWNCANID = 0x130; }"}},
       "nira: エラー: CANNODEオブジェクトの属性値`OWNNODE'にTRUEを複数設定することはできません",
       {"`body'にはOWNNODE = FALSE { MAINUSECANID = <そのノードが送信するCAN-ID>; }を設定してください"}},
      {"one NODEID twice",
       {{"NODEID = 1;", "NODEID = 0;"}},
       "nira: エラー: 属性`NODEID'(door) と`NODEID'(body) が共に`0'です",
       {"nira: 注記: 空いているNODEIDは1, 2, 3, 4, 5, 6, 7, 8, ...です。`body'にそのいずれかを指定してください"}},
      {"a SEND message in a RECEIVED IPDU",
       {{"LOCK { MESSAGEPROPERTY = RECEIVE;", "LOCK { MESSAGEPROPERTY = SEND;"}},
       "nira: エラー: 属性`MESSAGEPROPERTY'(LOCK) の方向が `IPDUPROPERTY'(BODY_COMMAND) と異なっています",
       {"`LOCK'にはIPDU `BODY_COMMAND'の方向に合わせてMESSAGEPROPERTY = RECEIVE;を書くか"}},
  };
  // The shared edit lists and the same base keep the positions equal to those of the English
  // table, for example 52 and 45 for the two IPDUs on 0x130.
  run_cases_in_japanese(door_configuration, cases);
}

// The driver checks the shipped definitions never let through (their
// ranges refuse the values first), under definitions without ranges.
const char open_driver_configuration[] =
    "OIL_VERSION = \"2.5\";\n"                                                         // 1
    "IMPLEMENTATION open {\n"                                                          // 2
    "  CANDRV {\n"                                                                     // 3
    "    UINT32 BAUDRATE = 500; UINT32 CHANNEL = 0; UINT32 CLOCK = 20; UINT32 NUMTQ = 20;\n"
    "    UINT32 PORTIN = 83; UINT32 PORTOUT = 82;\n"                                   // 5
    "    BOOLEAN USESLEEPMODE = FALSE; BOOLEAN CANRCVINT = FALSE; BOOLEAN USENMSND = FALSE;\n"
    "    BOOLEAN USECOMSND = TRUE; BOOLEAN USENMRCV = FALSE; BOOLEAN USEPOLRCV = TRUE;\n"
    "    BOOLEAN USECOMRCV = FALSE; BOOLEAN USEERRCALL = FALSE;\n"                     // 8
    "    UINT32 WKUPINTLEVEL = 1; UINT32 RCVINTLEVEL = 2; UINT32 SNDINTLEVEL = 3; UINT32 ERRINTLEVEL = 4;\n"
    "    UINT32 RCVCANID[];\n"                                                         // 10
    "  };\n"                                                                           // 11
    "  CANCOMMON {\n"                                                                  // 12
    "    UINT32 MAINCYCLE = 10; UINT32 SOURCEID = 0x5; UINT32 IDBASE = 0x10;\n"
    "    UINT32 WINDOWMASK = 0x7F0; BOOLEAN COMUSERCVINT = FALSE;\n"                  // 14
    "  };\n"                                                                           // 15
    "};\n"                                                                             // 16
    "CPU open_cpu {\n"                                                                 // 17
    "  CANCOMMON common { };\n"                                                        // 18
    "  CANDRV drv {\n"                                                                 // 19
    "    RCVCANID = 0x100;\n"                                                          // 20
    "  };\n"                                                                           // 21
    "};\n";

// The base carries its own IMPLEMENTATION block, in which the attributes have defaults but no
// ranges. Values such as CHANNEL 2 or RCVCANID 0x800 therefore get past the reading of the
// configuration and reach the checks of the driver.
TEST(notes_module_checks, explain_driver_values_the_shipped_ranges_refuse_first) {
  // This base declares only a CANCOMMON and a CANDRV object, so just the driver module is
  // requested instead of the default selection.
  const std::vector<std::string> driver_alone = {"-indirectnm_candrv"};
  // Here some edits do move lines. A second RCVCANID goes onto a line of its own, 21. Removing the
  // CANCOMMON line moves drv from 19 to 18, and since CANRCVINT is only a default, its note points
  // to the object. 0x800 is 2048, one above the largest 11-bit identifier 0x7FF. Identifier 0 and
  // a missing RCVCANID give the same error line, so only the notes tell them apart. A wrong
  // combination gives one error, with a note for each value at fault.
  const std::vector<note_case> cases = {
      {"a channel the controller lacks",
       {{"    RCVCANID = 0x100;", "    RCVCANID = 0x100; CHANNEL = 2; CLOCK = 25;"}},
       "nira: error: The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `drv' is illegal",
       {"door.oil:19: note: `drv' is declared here",
        "door.oil:20: note: CHANNEL 2 is no channel of the controller, which has channels 0 and 1",
        "door.oil:20: note: CLOCK 25 is not supported: use 20, 30 or 32"},
       driver_alone},
      {"CLOCK 30 with another NUMTQ and an output port of channel 1",
       {{"    RCVCANID = 0x100;", "    RCVCANID = 0x100; CLOCK = 30; NUMTQ = 16; PORTOUT = 96;"}},
       "nira: error: The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `drv' is illegal",
       {"door.oil:20: note: CHANNEL 0 takes PORTOUT 76 or 82, not 96", "door.oil:20: note: CLOCK 30 needs NUMTQ 20, not 16"},
       driver_alone},
      {"an extended identifier",
       {{"    RCVCANID = 0x100;", "    RCVCANID = 0x100;\n    RCVCANID = 0x800;"}},
       "nira: error: attribute `RCVCANID' in drv is invalid value `2048'",
       {"door.oil:21: note: identifier 2048 is 0x800",
        "nira: note: the driver receives standard 11-bit identifiers only, 0x001 to 0x7FF"},
       driver_alone},
      {"identifier 0",
       {{"    RCVCANID = 0x100;", "    RCVCANID = 0x100;\n    RCVCANID = 0;"}},
       "nira: error: undefined attribute `RCVCANID'",
       {"door.oil:21: note: RCVCANID 0 is no identifier"},
       driver_alone},
      {"no CANCOMMON; a default value: the object stands for its line",
       {{"  CANCOMMON common { };\n", ""}},
       "nira: error: The attribute of `COMUSERCVINT'(CANCOMMON) and `CANRCVINT'(CANDRV) must be the same.",
       {"nira: note: no CANCOMMON object gives COMUSERCVINT\n", "door.oil:18: note: CANRCVINT of `drv' is FALSE"},
       driver_alone},
      {"no identifier at all",
       {{"    RCVCANID = 0x100;", ""}},
       "nira: error: undefined attribute `RCVCANID'",
       {"door.oil:19: note: the driver needs at least one RCVCANID"},
       driver_alone},
  };
  // Same procedure as for the door cases, but with the open definitions as the base; each row
  // brings its own options through driver_alone. A row added without them would fall back to
  // -indirectnm_canmw.
  run_cases(open_driver_configuration, cases);
}

}  // namespace
}  // namespace nira_test
