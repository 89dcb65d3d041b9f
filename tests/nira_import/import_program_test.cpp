// nira-import as a user runs it: small databases with one fault each, the
// warning at the fault's line, and a configuration nira then takes without
// a word; the errors that end a run, which leave the output file as it
// was; the command line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/host_names.h"
#include "support/process.h"
#include "vedrin/cp932.h"

namespace {

using namespace nira_test;

// Lines 1-5: the own node ECU sends TX and receives RX from PEER.
const std::string base =
    "BU_: ECU PEER\n"
    "BO_ 256 TX: 8 ECU\n"
    " SG_ A : 7|8@0+ (1,0) [0|0] \"\" PEER\n"
    "BO_ 512 RX: 8 PEER\n"
    " SG_ B : 7|8@0+ (1,0) [0|0] \"\" ECU\n";

// "1 frame", "2 frames", as English counts.
std::string counted(int count, const std::string& noun) {
  // Zero takes the plural: "0 frames". The noun is given in the singular and must be one that only
  // needs an s.
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The line that ends a successful conversion for node ECU. summary(3, 3, 0, 1) gives "3 frames and
// 3 signals mapped, 0 frames and 1 signal left out".
std::string summary(int frames, int signals, int frames_out, int signals_out) {
  return "nira-import: node `ECU': " + counted(frames, "frame") + " and " + counted(signals, "signal") +
         " mapped, " + counted(frames_out, "frame") + " and " + counted(signals_out, "signal") +
         " left out\n";
}

// Converts `dbc` for ECU and generates its configuration; answers what
// nira-import said. nira must take the configuration without a word.
std::string converted(const std::string& dbc, const std::vector<std::string>& extra = {}) {
  scoped_temp_dir dir;
  write_file(dir.file("t.dbc"), dbc);
  // The caller's options go in front, and the database name comes last.
  std::vector<std::string> args = extra;
  for (const char* word : {"-node", "ECU", "-o", "ecu.oil", "t.dbc"}) args.push_back(word);
  const process_result imported = run_import(args, dir.path());
  // A failed conversion does not stop here, so the run of nira below still adds its own
  // diagnostics to the report.
  EXPECT_EQ(0, imported.status) << imported.err;
  // The second half of the check: nira reads the file just written, in the same directory, with
  // the option for the whole middleware. A test that calls this helper therefore also proves that
  // its configuration can be generated.
  const process_result generated =
      run_nira({"-I", data_dir(), "-n", "out", "-indirectnm_canmw", "ecu.oil"}, dir.path());
  // On failure the configuration is printed too, since the directory that holds it is gone by the
  // time anyone looks.
  EXPECT_EQ(0, generated.status) << generated.err << read_file(dir.file("ecu.oil"));
  // Status 0 alone would let warnings through.
  EXPECT_EQ("", generated.err);
  return imported.err;
}

TEST(import_program, what_cannot_be_carried_is_warned_about_at_its_line) {
  // The positions are those of the DBC format. With @0 a signal runs from its start bit downwards
  // and on into the next byte: 3|8 in a frame of one byte has four bits left and runs past the
  // end. With @1 it runs upwards: 12|8 covers bits 12 to 19 and crosses from byte 1 into byte 2.
  // The identifier 2147483905 is 257 with bit 31 set, the mark of an extended identifier.
  // Enumerated attributes are given by index, so VFrameFormat 1 is StandardCAN_FD and
  // GenMsgSendType 0 is Cyclic.
  const struct {
    const char* added;     // from line 6 on
    const char* warnings;  // each line after "nira-import: t.dbc:"
    // The counts cover the whole database, including the two frames and two signals of base. A
    // frame that is left out takes its signals with it: for MX one frame and two signals. A signal
    // left out of a frame that stays counts alone: for MP the signals A, B, SEL and V are mapped
    // and PLAIN is not.
    int frames, signals, frames_out, signals_out;
  } cases[] = {
      {"BO_ 257 P: 1 ECU\n SG_ OK : 7|4@0+ (1,0) [0|0] \"\" PEER\n SG_ LONG : 3|8@0+ (1,0) [0|0] \"\" PEER\n",
       "8: warning: signal `LONG' of frame `P' is left out: it runs past the end of its frame "
       "[-Wunmapped]\n",
       3, 3, 0, 1},
      {"BO_ 258 O: 2 ECU\n SG_ X : 7|8@0+ (1,0) [0|0] \"\" PEER\n SG_ Y : 3|4@0+ (1,0) [0|0] \"\" PEER\n",
       "8: warning: signal `Y' of frame `O' is left out: it lies on the bits of another signal "
       "[-Wunmapped]\n",
       3, 3, 0, 1},
      {"BO_ 256 AGAIN: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n",
       "6: warning: frame `AGAIN' is left out: its identifier 256 is that of the frame at line 2 "
       "[-Wunmapped]\n",
       2, 2, 1, 1},
      // The first of the two is no frame of ECU's, yet comments and
      // attributes by identifier 300 would go to it.
      {"BO_ 300 FIRST: 8 PEER\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n"
       "BO_ 300 AGAIN: 8 PEER\n SG_ D : 7|8@0+ (1,0) [0|0] \"\" ECU\n",
       "8: warning: frame `AGAIN' is left out: its identifier 300 is that of the frame at line 6 "
       "[-Wunmapped]\n",
       2, 2, 1, 1},
      {"BO_ 2147483905 EXT: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n",
       "6: warning: frame `EXT' is left out: it has an extended 29-bit identifier [-Wunmapped]\n",
       2, 2, 1, 1},
      {"BO_ 259 BIG: 12 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n",
       "6: warning: frame `BIG' is left out: it is longer than 8 bytes [-Wunmapped]\n", 2, 2, 1, 1},
      {"BO_ 259 FD: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n"
       "BA_DEF_ BO_ \"VFrameFormat\" ENUM \"StandardCAN\",\"StandardCAN_FD\";\n"
       "BA_ \"VFrameFormat\" BO_ 259 1;\n",
       "6: warning: frame `FD' is left out: it is a CAN FD frame [-Wunmapped]\n", 2, 2, 1, 1},
      {"BO_ 260 LE: 8 ECU\n SG_ IN_BYTE : 0|8@1+ (1,0) [0|0] \"\" PEER\n SG_ ACROSS : 12|8@1+ (1,0) [0|0] \"\" PEER\n",
       "8: warning: signal `ACROSS' of frame `LE' is left out: it is little-endian and crosses a "
       "byte boundary, which the frame layout of the middleware (big-endian) cannot hold "
       "[-Wunmapped]\n",
       3, 3, 0, 1},
      {"BO_ 261 MX: 8 ECU\n SG_ SEL M : 8|8@1+ (1,0) [0|0] \"\" PEER\n SG_ V m1 : 16|8@1+ (1,0) [0|0] \"\" PEER\n",
       "6: warning: frame `MX' is left out: its multiplexer is not the 8 bits of the first byte, "
       "where the middleware carries a data ID [-Wunmapped]\n",
       2, 2, 1, 2},
      {"BO_ 262 MP: 8 ECU\n SG_ SEL M : 7|8@0+ (1,0) [0|0] \"\" PEER\n SG_ V m1 : 15|8@0+ (1,0) [0|0] \"\" PEER\n"
       " SG_ PLAIN : 23|8@0+ (1,0) [0|0] \"\" PEER\n",
       "9: warning: signal `PLAIN' of frame `MP' is left out: its frame is multiplexed and it is "
       "not [-Wunmapped]\n",
       3, 4, 0, 1},
      {"BO_ 263 MM: 8 ECU\n SG_ SEL M : 7|8@0+ (1,0) [0|0] \"\" PEER\n SG_ SUB m1M : 15|8@0+ (1,0) [0|0] \"\" PEER\n",
       "6: warning: frame `MM' is left out: it has a multiplexer below another one [-Wunmapped]\n", 2,
       2, 1, 2},
      {"BO_ 264 SV: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n"
       "BA_DEF_ SG_ \"GenSigStartValue\" FLOAT 0 1000;\nBA_ \"GenSigStartValue\" SG_ 264 C 300;\n",
       "7: warning: start value 300 of signal `C' is not carried: it does not fit the signal; "
       "INITIALVALUE stays 0 [-Wunmapped]\n",
       3, 3, 0, 0},
      {"BO_ 265 CY: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n"
       "BA_DEF_ BO_ \"GenMsgSendType\" ENUM \"Cyclic\",\"Spontaneous\";\nBA_ \"GenMsgSendType\" BO_ 265 0;\n",
       "6: warning: frame `CY' is sent cyclically but has no cycle time of 1 to 65535 ms "
       "(GenMsgCycleTime); it is sent on change instead [-Wunmapped]\n",
       3, 3, 0, 0},
      // A time that is no whole number of milliseconds within 16 bits is
      // warned about once at the line that gives it, here a default that
      // every frame takes, and a bus speed the driver does not run at.
      {"BA_DEF_ BO_ \"GenMsgCycleTime\" FLOAT 0 100000;\n"
       "BA_DEF_ BO_ \"GenMsgTimeoutTime\" INT 0 100000;\n"
       "BA_DEF_ \"Baudrate\" INT 0 10000000;\n"
       "BA_DEF_DEF_ \"GenMsgTimeoutTime\" 70000;\n"
       "BA_ \"GenMsgCycleTime\" BO_ 256 12.5;\n"
       "BA_ \"Baudrate\" 800000;\n",
       "9: warning: GenMsgTimeoutTime 70000 is not carried: it is not a whole number from 0 to 65535 "
       "[-Wunmapped]\n"
       "10: warning: GenMsgCycleTime 12.5 is not carried: it is not a whole number from 0 to 65535 "
       "[-Wunmapped]\n"
       "11: warning: Baudrate 800000 is not a bus speed of the CAN driver (125, 250, 500 or 1000 "
       "kbit/s); BAUDRATE stays 500 [-Wunmapped]\n",
       2, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    std::string expected;
    // The table leaves the common start out of each warning; it is put back here line by line. A
    // row's text must end with a line break: without one, find answers npos, end becomes 0 and the
    // loop would never finish.
    for (std::string rest = c.warnings; !rest.empty();) {
      const std::size_t end = rest.find('\n') + 1;
      expected += "nira-import: t.dbc:" + rest.substr(0, end);
      rest.erase(0, end);
    }
    // The summary comes after the warnings, and being compared as part of the whole output it also
    // proves that no other warning was given.
    expected += summary(c.frames, c.signals, c.frames_out, c.signals_out);
    EXPECT_EQ(expected, converted(base + c.added));
  }
}

const char renamed_names[] =
      "BU_: ECU PEER int\n"
      "BO_ 256 TX: 8 ECU\n"
      " SG_ A : 7|8@0+ (1,0) [0|0] \"\" PEER\n"
      " SG_ A_1 : 15|8@0+ (1,0) [0|0] \"\" PEER\n"
      " SG_ CAN_TRUE : 23|8@0+ (1,0) [0|0] \"\" PEER\n"
      "BO_ 512 RX: 8 PEER\n"
      " SG_ A : 7|16@0+ (1,0) [0|0] \"\" ECU\n"
      " SG_ x__y : 23|8@0+ (1,0) [0|0] \"\" ECU\n"
      " SG_ defined : 31|8@0+ (1,0) [0|0] \"\" ECU\n"
      "BO_ 513 TX_def: 8 int\n"
      " SG_ D : 7|8@0+ (1,0) [0|0] \"\" ECU\n";

TEST(import_program, names_the_generated_code_cannot_use_are_renamed) {
  EXPECT_EQ(
      "nira-import: t.dbc:1: warning: CANNODE `int' is renamed `int_2' [-Wrenamed]\n"
      "nira-import: note: `int' is not a name the generated C code can use\n"
      "nira-import: t.dbc:10: warning: IPDU `TX_def' is renamed `TX_def_2' [-Wrenamed]\n"
      "nira-import: note: `TX_def' is taken by another object or by the generated code\n"
      "nira-import: t.dbc:4: warning: MESSAGE `A_1' is renamed `TX_A_1' [-Wrenamed]\n"
      "nira-import: note: `A_1' is taken by another object or by the generated code\n"
      "nira-import: t.dbc:5: warning: MESSAGE `CAN_TRUE' is renamed `TX_CAN_TRUE' [-Wrenamed]\n"
      "nira-import: note: `CAN_TRUE' is taken by another object or by the generated code\n"
      "nira-import: t.dbc:7: warning: MESSAGE `A' is renamed `RX_A' [-Wrenamed]\n"
      "nira-import: note: `A' is taken by another object or by the generated code\n"
      "nira-import: t.dbc:8: warning: MESSAGE `x__y' is renamed `x_y' [-Wrenamed]\n"
      "nira-import: note: `x__y' is not a name the generated C code can use\n"
      "nira-import: t.dbc:9: warning: MESSAGE `defined' is renamed `RX_defined' [-Wrenamed]\n"
      "nira-import: note: `defined' is taken by another object or by the generated code\n" +
          summary(3, 7, 0, 0),
      converted(renamed_names));
  // Switching the warning off also removes its notes. The renaming itself still takes place, as
  // converted() would otherwise fail on the names.
  EXPECT_EQ(summary(3, 7, 0, 0), converted(renamed_names, {"-Wno-renamed"}));
}

// Names from every rule nira has for names, as nodes, frames and signals at
// once: whatever the database calls its objects, the configuration is one
// nira generates without a word.
TEST(import_program, any_database_name_gives_a_configuration_nira_takes) {
  // Keywords, macros, library names, words of the OIL language, names that resemble generated
  // ones, and finally two names of 32 and 33 characters that differ in the last character alone.
  const char* const names[] = {
      "int", "while", "class", "new", "printf", "exit", "errno", "NULL", "__FILE__", "defined",
      "_x", "x__y", "CPU", "TRUE", "IPDU", "CANID", "MESSAGE", "DATA", "CAN_TRUE", "CAN_COM_API_H",
      "reserved1", "APIDataType", "UINT8", "byte", "word", "far", "api_snddata", "common", "nm",
      "ecu", "NM_A", "A", "A_1", "A_def", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_ABCDE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_ABCDEF"};
  std::string dbc = "BU_: ECU PEER";
  for (const char* name : names) dbc += std::string(" ") + name;
  dbc += "\n";
  // The counter runs on through both loops. A repeated identifier would make the later frame be
  // left out, with a warning and other counts.
  int id = 1;
  for (const char* name : names) {  // each name a frame ECU sends, with a signal of that name
    // The signal fills the frame of one byte exactly, so nothing but the names can cause trouble.
    dbc += "BO_ " + std::to_string(id++) + " " + name + ": 1 ECU\n SG_ " + name +
           " : 7|8@0+ (1,0) [0|0] \"\" PEER\n";
  }
  for (const char* name : names) {  // and a frame each node sends, which ECU receives
    // The R_ keeps the frame names apart from those of the first loop, while the signal names are
    // repeated on purpose: each now occurs in two frames and has to be made distinct.
    dbc += "BO_ " + std::to_string(id++) + " R_" + name + ": 1 " + name + "\n SG_ " + name +
           " : 7|8@0+ (1,0) [0|0] \"\" ECU\n";
  }
  // PEER needs a frame that ECU receives, or it would be left out with a warning of its own.
  dbc += "BO_ " + std::to_string(id++) + " FROM_PEER: 1 PEER\n SG_ P : 7|8@0+ (1,0) [0|0] \"\" ECU\n";
  const std::string said = converted(dbc, {"-Wno-renamed"});
  // The 36 names give 36 frames sent and 36 received, and FROM_PEER makes 73, each with one
  // signal. Adding a name to the list raises both counts by two.
  EXPECT_EQ(summary(73, 73, 0, 0), said);
}

// GenSigStartValue is the raw value: a negative one is the two's complement
// of the signal's size; what is not a whole number, does not fit the
// signal or needs more than INITIALVALUE's 32 bits is warned about and 0.
TEST(import_program, start_values_become_the_raw_initial_value) {
  // With 8 bits, values from -128 to 255 fit, though the signal is declared unsigned: -1 becomes
  // 256 - 1 = 255 and -128 becomes 128, while -129 and 256 are refused. At 40 bits, 4294967296
  // fits the signal but is one more than 32 bits can hold. The -1 of a 64-bit signal would need
  // all 64 bits.
  const struct {
    int size;
    // Kept as text because it goes into the database as written; 1e400 is beyond the range of a
    // double and could not be stored here as a number.
    const char* start;
    const char* initial;  // INITIALVALUE
    const char* why;      // null: carried
  } cases[] = {
      {8, "255", "255", nullptr},
      {8, "100.0", "100", nullptr},
      {8, "-1", "255", nullptr},
      {8, "-128", "128", nullptr},
      {32, "-1", "4294967295", nullptr},
      {8, "256", "0", "it does not fit the signal"},
      {8, "-129", "0", "it does not fit the signal"},
      {8, "-1e19", "0", "it does not fit the signal"},
      {8, "1e400", "0", "it does not fit the signal"},
      {8, "2.5", "0", "it is not a whole number"},
      {40, "4294967296", "0", "INITIALVALUE holds 32 bits"},
      {64, "-1", "0", "INITIALVALUE holds 32 bits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bits, " + c.start);
    scoped_temp_dir dir;
    write_file(dir.file("t.dbc"), base + "BO_ 300 SV: 8 ECU\n SG_ C : 7|" + std::to_string(c.size) +
                                      "@0+ (1,0) [0|0] \"\" PEER\n"
                                      "BA_DEF_ SG_ \"GenSigStartValue\" FLOAT -1e30 1e30;\n"
                                      "BA_ \"GenSigStartValue\" SG_ 300 C " + c.start + ";\n");
    // Without -o the configuration goes to standard output, where it can be searched directly.
    const process_result r = run_import({"-node", "ECU", "t.dbc"}, dir.path());
    ASSERT_EQ(0, r.status) << r.err;
    // The semicolon belongs to the search text, so that 25 would not be found in 255.
    EXPECT_NE(std::string::npos, r.out.find(std::string("INITIALVALUE = ") + c.initial + ";")) << r.out;
    const std::string warning = c.why ? std::string("nira-import: t.dbc:7: warning: start value ") + c.start +
                                            " of signal `C' is not carried: " + c.why +
                                            "; INITIALVALUE stays 0 [-Wunmapped]\n"
                                      : "";
    // The counts stay the same in every row: a start value that is not carried does not cost the
    // signal its place.
    EXPECT_EQ(warning + summary(3, 3, 0, 0), r.err);
  }
}

// What OIL has no attribute for is kept in a comment beside its MESSAGE.
TEST(import_program, signal_information_is_kept_beside_its_message) {
  // A signal that uses every kind of information at once. Its range agrees with its scaling: -128
  // * 0.5 - 40 = -104 and 127 * 0.5 - 40 = 23.5.
  scoped_temp_dir dir;
  // The unit is a single byte B0 followed by C. The literal is split between them because C is a
  // hexadecimal digit and would be read as part of the escape.
  write_file(dir.file("t.dbc"),
             "BU_: ECU PEER\n"
             "BO_ 256 TX: 8 ECU\n"
             " SG_ TEMP : 7|8@0- (0.5,-40) [-104|23.5] \"\xB0" "C\" PEER\n"
             "BO_ 512 RX: 8 PEER\n"
             " SG_ B : 7|8@0+ (1,0) [0|0] \"\" ECU\n"
             "CM_ SG_ 256 TEMP \"coolant */ temperature\";\n"
             "VAL_ 256 TEMP -128 \"invalid\";\n");
  const process_result r = run_import({"t.dbc", "-node", "ECU"}, dir.path());
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos,
            r.out.find("\t/* TEMP: signed; physical = raw * 0.5 - 40; range [-104, 23.5]; unit \"?C\"\n"
                       "\t * values: -128 \"invalid\"\n"
                       "\t * coolant * / temperature */\n"
                       "\tNETWORKMESSAGE NM_TEMP { IPDU = TX; BITPOSITION = 0; };\n"))
      << r.out;
}

// The reading of the raw value in the comment beside a MESSAGE: a
// negative offset is subtracted, not added as a negative number.
TEST(import_program, physical_reading_writes_the_offset_with_its_sign) {
  // A factor other than 1 is enough for a reading, and the offset is then written even when it is
  // 0. Only the pair (1,0), where the physical value is the raw value, has none.
  const struct {
    const char* factor_offset;  // as in the SG_ line
    const char* reading;        // null: no reading
  } cases[] = {
      {"(0.5,-40)", "physical = raw * 0.5 - 40"},
      {"(2,10)", "physical = raw * 2 + 10"},
      {"(-1,0)", "physical = raw * -1 + 0"},
      {"(1,0)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor_offset);
    scoped_temp_dir dir;
    // The range 0|0 and the empty unit add nothing to the comment, so it can be expected to end
    // right behind the reading.
    write_file(dir.file("t.dbc"), "BU_: ECU PEER\nBO_ 256 TX: 8 ECU\n SG_ A : 7|8@0+ " + std::string(c.factor_offset) +
                                      " [0|0] \"\" PEER\nBO_ 512 RX: 8 PEER\n SG_ B : 7|8@0+ (1,0) [0|0] \"\" ECU\n");
    const process_result r = run_import({"t.dbc", "-node", "ECU"}, dir.path());
    ASSERT_EQ(0, r.status) << r.err;
    if (c.reading) {
      EXPECT_NE(std::string::npos, r.out.find(std::string("/* A: unsigned; ") + c.reading + " */")) << r.out;
    } else {
      // The whole output is searched. This works because signal B of the other frame has the pair
      // (1,0) too and must not bring in a reading either.
      EXPECT_EQ(std::string::npos, r.out.find("physical")) << r.out;
    }
  }
}

// The middleware runs once per MAINCYCLE, which must divide every period,
// offset and time-out: 25 ms and 15 ms leave 5.
TEST(import_program, main_cycle_divides_every_period_and_time_out) {
  // The frame sent gets the period and the frame received the time-out, so the common divisor has
  // to be taken over both kinds: 25 = 5 * 5 and 15 = 3 * 5. Neither time alone would lead to 5.
  const std::string dbc = base +
                          "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 65535;\n"
                          "BA_DEF_ BO_ \"GenMsgTimeoutTime\" INT 0 65535;\n"
                          "BA_ \"GenMsgCycleTime\" BO_ 256 25;\n"
                          "BA_ \"GenMsgTimeoutTime\" BO_ 512 15;\n";
  // The conversion has to be silent, and nira has to accept the times together with the main
  // cycle.
  EXPECT_EQ(summary(2, 2, 0, 0), converted(dbc));
  scoped_temp_dir dir;
  write_file(dir.file("t.dbc"), dbc);
  // A second run without -o, because converted() answers just the messages and its directory no
  // longer exists.
  const process_result r = run_import({"-node", "ECU", "t.dbc"}, dir.path());
  EXPECT_NE(std::string::npos, r.out.find("\t\tMAINCYCLE = 5;\n")) << r.out;
  // The times themselves are carried unchanged, not rounded to the main cycle.
  EXPECT_NE(std::string::npos, r.out.find("TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 25; };")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("IPDUPROPERTY = RECEIVED { TIMEOUT = 15; };")) << r.out;
}

// Errors of different stages: choosing the node, finding frames to send and to receive, reading a
// damaged file and opening one that is missing. In the row where ECU receives nothing, the warning
// about PEER still comes before the error.
TEST(import_program, ending_errors_leave_the_output_file_as_it_was) {
  const struct {
    std::vector<std::string> args;
    const char* dbc;
    const char* said;
  } cases[] = {
      {{"t.dbc"}, "BU_: ECU PEER\n",
       "nira-import: error: `t.dbc' has 2 nodes: choose one with -node\n"
       "nira-import: note: the nodes of `t.dbc': ECU, PEER\n"},
      {{"-node", "NONE", "t.dbc"}, "BU_: ECU PEER\n",
       "nira-import: error: `t.dbc' has no node `NONE'\n"
       "nira-import: note: the nodes of `t.dbc': ECU, PEER\n"},
      {{"t.dbc"}, "BO_ 1 F: 8 Vector__XXX\n", "nira-import: error: `t.dbc' declares no node (BU_)\n"},
      {{"-node", "PEER", "t.dbc"}, "BU_: ECU PEER\nBO_ 1 F: 8 ECU\n SG_ S : 7|8@0+ (1,0) [0|0] \"\" PEER\n",
       "nira-import: error: node `PEER' sends no frame of `t.dbc' that can be carried: the own node "
       "needs one for its CAN-ID\n"},
      {{"-node", "ECU", "t.dbc"}, "BU_: ECU PEER\nBO_ 1 F: 8 ECU\n SG_ S : 7|8@0+ (1,0) [0|0] \"\" PEER\n",
       "nira-import: t.dbc:1: warning: node `PEER' is left out: ECU receives no frame it sends "
       "[-Wunmapped]\n"
       "nira-import: error: node `ECU' receives no frame of `t.dbc' that can be carried: the CAN "
       "driver needs one\n"},
      {{"-node", "ECU", "t.dbc"}, "BU_: ECU PEER\nBO_ 1 F: 8 ECU\n SG_ S : 7|8@0+ (1,0) [0|0] \"\" PEER",
       nullptr},  // the last line cut short: a damaged file
      {{"missing.dbc"}, "", "nira-import: error: cannot open file `missing.dbc'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dbc);
    scoped_temp_dir dir;
    write_file(dir.file("t.dbc"), c.dbc);
    // The earlier content stands for a configuration the user already has; a run that fails must
    // not empty or replace it.
    write_file(dir.file("ecu.oil"), "earlier\n");
    // The output option is the same for all rows, and each row adds the node and the database.
    std::vector<std::string> args = {"-o", "ecu.oil"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const process_result r = run_import(args, dir.path());
    EXPECT_EQ(1, r.status);
    // Null means that the wording is not pinned for that row; the status and the untouched file
    // are still checked.
    if (c.said) {
      EXPECT_EQ(c.said, r.err);
    }
    EXPECT_EQ("earlier\n", read_file(dir.file("ecu.oil")));
  }
}

// The version goes to standard output and the help to standard error, both with status 0 as
// answers to a request. A wrong command line ends with 1.
TEST(import_program, command_line) {
  scoped_temp_dir dir;
  const process_result version = run_import({"--version"}, dir.path());
  EXPECT_EQ(0, version.status);
  // NIRA_VERSION has to be a string literal, as it is joined with its neighbours at compile time.
  EXPECT_EQ("nira-import " NIRA_VERSION "\n", version.out);
  const process_result help = run_import({"-h"}, dir.path());
  EXPECT_EQ(0, help.status);
  // Position 0 means that the output starts with this line; the options behind it are left open.
  EXPECT_EQ(0u, help.err.find("Usage: nira-import [options] database.dbc\n"));
  const process_result japanese_help = run_import({"-lj", "-h"}, dir.path());
  EXPECT_EQ(0u, japanese_help.err.find(vedrin::utf8_to_cp932("使用方法: nira-import [options] database.dbc\n")));
  // The files named here do not exist, yet no row expects a message about opening one: the command
  // line is judged before a database is opened.
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{}, "nira-import: no input file\n"},
      {{"a.dbc", "b.dbc"}, "nira-import: too many input files\n"},
      {{"-x", "a.dbc"},
       "nira-import: error: illegal option `-x'\nnira-import: note: `nira-import -h' lists every option\n"},
      {{"-Wno-everything", "a.dbc"},
       "nira-import: error: illegal option `-Wno-everything'\n"
       "nira-import: note: `nira-import -h' lists every option\n"},
      {{"-node"}, "nira-import: error: argument to `-node' is missing\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const process_result r = run_import(c.args, dir.path());
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.said, r.err);
  }
}

// Each count of the summary takes the number of its noun.
TEST(import_program, summary_counts_one_frame_and_one_signal_in_the_singular) {
  // The extended frame is left out with its one signal, which gives 1 for both nouns on one side
  // and 2 on the other. The expected line is written out in full, so it does not depend on the
  // plural rule of counted().
  scoped_temp_dir dir;
  write_file(dir.file("t.dbc"), base + "BO_ 2147483905 EXT: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n");
  const process_result r = run_import({"-node", "ECU", "-o", "ecu.oil", "t.dbc"}, dir.path());
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(0u, r.err.find("nira-import: t.dbc:6: warning: ")) << r.err;
  // The line break in front requires the summary to start a line of its own after the warning.
  EXPECT_NE(std::string::npos,
            r.err.find("\nnira-import: node `ECU': 2 frames and 2 signals mapped, 1 frame and 1 signal left out\n"))
      << r.err;
}

// The database's name as nira names files: a UTF-8 name by its
// characters in CP932 (escapes where CP932 has none), in positions and in
// messages alike.
TEST(import_program, a_database_name_outside_ascii_is_shown_in_cp932) {
  scoped_temp_dir dir;
  const std::string name = host_name_of_utf8("\u30c4\u00e4.dbc");
  // The database lets ECU receive nothing. This gives one warning with a position and one error
  // that quotes the name, so both places are seen in a single run.
  write_file(dir.file(name), "BU_: ECU PEER\nBO_ 1 F: 8 ECU\n SG_ S : 7|8@0+ (1,0) [0|0] \"\" PEER\n");
  const process_result r = run_import({"-node", "ECU", name}, dir.path());
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("nira-import: \x83\x63\\u00E4.dbc:1: warning: node `PEER' is left out: ECU receives no frame it "
            "sends [-Wunmapped]\n"
            "nira-import: error: node `ECU' receives no frame of `\x83\x63\\u00E4.dbc' that can be carried: "
            "the CAN driver needs one\n",
            r.err);
}

// The Japanese summary has a wording of its own, with the same counter behind every number and no
// singular or plural. The run is the one with the extended identifier, so a warning is covered as
// well.
TEST(import_program, japanese_messages_with_lj) {
  scoped_temp_dir dir;
  write_file(dir.file("t.dbc"), base + "BO_ 2147483905 EXT: 8 ECU\n SG_ C : 7|8@0+ (1,0) [0|0] \"\" PEER\n");
  const process_result r = run_import({"-lj", "-node", "ECU", "-o", "ecu.oil", "t.dbc"}, dir.path());
  EXPECT_EQ(0, r.status);
  // The expected text is encoded, not the output decoded, so that the bytes on standard error are
  // what is compared.
  EXPECT_EQ(vedrin::utf8_to_cp932(
                "nira-import: t.dbc:6: 警告: フレーム`EXT'を除外します: 29ビットの拡張識別子です "
                "[-Wunmapped]\n"
                "nira-import: ノード`ECU': フレーム2個とシグナル2個を変換し、フレーム1個とシグナル1個を除外しました\n"),
            r.err);
}

}  // namespace
