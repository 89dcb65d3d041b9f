// The DBC reader on small databases: what each statement leaves in the
// records, the diagnostics of damaged input at their lines, and the text
// encodings of strings.
#include "vedrin/dbc/dbc_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/oil_tokens.h"
#include "vedrin/dbc/dbc_text_encoding.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace {

using namespace vedrin::dbc;

// Reads `text` as t.dbc; the diagnostics land in `said`.
struct read_result {
  bool ended = false;  // stopped by an error
  // Stays default-constructed when the run ended, because the exception skips the assignment;
  // check `ended` before indexing into it.
  database db;
  std::string said;
};

// Turns the exception that ends a run into the `ended` flag, so a test can look at the outcome and
// the diagnostics together. Warnings keep their default switches.
read_result read(const std::string& text) {
  std::ostringstream said;
  const vedrin::run_diagnostics english(said);
  read_result result;
  try {
    result.db = read_dbc(english, text, "t.dbc", warning_switches());
  } catch (const vedrin::reporter::terminator&) {
    result.ended = true;
  }
  // Placed after the try block so the text is captured on both paths; for damaged input it is the
  // only result.
  result.said = said.str();
  return result;
}

const char every_statement[] =
    "VERSION \"1.0\"\n"
    "\n"
    "NS_ :\n"
    "\tCM_\n"
    "\tBA_DEF_\n"
    "\n"
    "BS_:\n"
    "\n"
    "BU_: ECU PEER\n"
    "VAL_TABLE_ OnOff 1 \"On\" 0 \"Off\" ;\n"
    "\n"
    "BO_ 256 STATUS: 8 ECU\n"
    " SG_ MUX M : 7|8@0+ (1,0) [0|255] \"\" PEER\n"
    " SG_ SPEED m1 : 15|16@0+ (0.1,-40) [-40|6513.5] \"km/h\" PEER,ECU\n"
    " SG_ TEMP m2 : 8|8@1- (1,0) [0|0] \"\" Vector__XXX\n"
    "\n"
    "BO_ 2147484160 EXT: 2 PEER\n"
    " SG_ F : 0|32@1- (1,0) [0|0] \"\" ECU\n"
    "\n"
    "BO_TX_BU_ 256 : PEER,ECU;\n"
    "EV_ Ignored: 0 [0|1] \"\" 0 1 DUMMY_NODE_VECTOR0 Vector__XXX;\n"
    "CM_ \"general\";\n"
    "CM_ BU_ PEER \"the other node\";\n"
    "CM_ BO_ 256 \"two\nlines\";\n"
    "CM_ SG_ 256 SPEED \"vehicle \\\"speed\\\"\";\n"
    "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 65535;\n"
    "BA_DEF_ BO_ \"GenMsgSendType\" ENUM \"Cyclic\",\"Spontaneous\";\n"
    "BA_DEF_ SG_ \"GenSigStartValue\" FLOAT -1e3 1E+38;\n"
    "BA_DEF_ \"Baudrate\" INT 0 1000000;\n"
    "BA_DEF_DEF_ \"GenMsgSendType\" \"Spontaneous\";\n"
    "BA_ \"Baudrate\" 250000;\n"
    "BA_ \"GenMsgCycleTime\" BO_ 256 100;\n"
    "BA_ \"GenMsgSendType\" BO_ 256 0;\n"
    "BA_ \"GenSigStartValue\" SG_ 256 SPEED 400;\n"
    "VAL_ 256 TEMP -1 \"invalid\" 0 \"cold\" ;\n"
    "SIG_VALTYPE_ 2147484160 F : 1;\n";

TEST(dbc_reader, every_statement_reaches_its_record) {
  const read_result r = read(every_statement);
  ASSERT_FALSE(r.ended) << r.said;
  // The complete output is compared, so the other statements have to be read silently. That
  // includes the indented keywords under `NS_`, which are a list of names and not statements.
  EXPECT_EQ("nira: t.dbc:21: note: `EV_' statements are skipped: nira-import does not use them\n",
            r.said);
  const database& db = r.db;
  ASSERT_EQ(2u, db.nodes.size());
  EXPECT_EQ("PEER", db.nodes[1].name);
  EXPECT_EQ("the other node", db.nodes[1].comment);
  EXPECT_EQ("general", db.comment);
  ASSERT_EQ(2u, db.frames.size());

  const frame& status = db.frames[0];
  EXPECT_EQ(256u, status.id);
  EXPECT_EQ(12, status.line);
  // ECU is the sender on the `BO_` line and PEER is added by `BO_TX_BU_`. That statement names ECU
  // as well, which must not enter it twice.
  EXPECT_EQ((std::vector<std::string>{"ECU", "PEER"}), status.transmitters);
  EXPECT_EQ("two\nlines", status.comment);
  ASSERT_EQ(3u, status.signals.size());
  EXPECT_EQ(multiplex_role::multiplexer, status.signals[0].role);
  // The qualified name avoids a clash with the C library's signal function, which the using
  // directive would otherwise make ambiguous.
  const vedrin::dbc::signal& speed = status.signals[1];
  EXPECT_EQ(14, speed.line);
  EXPECT_EQ(multiplex_role::multiplexed, speed.role);
  EXPECT_EQ(1u, speed.multiplex_value);
  EXPECT_EQ(15u, speed.start_bit);
  EXPECT_EQ(16u, speed.size);
  // SPEED is written `@0+`, where 0 is the big-endian byte order and + means unsigned. TEMP,
  // written `@1-`, covers the opposite of both.
  EXPECT_FALSE(speed.little_endian);
  // Numbers are compared as the text in the file, so 0.1 is not rounded to a binary fraction on
  // its way to the record.
  EXPECT_EQ("0.1", speed.factor);
  EXPECT_EQ("-40", speed.offset);
  EXPECT_EQ("6513.5", speed.maximum);
  EXPECT_EQ("km/h", speed.unit);
  EXPECT_EQ((std::vector<std::string>{"PEER", "ECU"}), speed.receivers);
  EXPECT_EQ("vehicle \"speed\"", speed.comment);
  const vedrin::dbc::signal& temp = status.signals[2];
  EXPECT_TRUE(temp.little_endian);
  EXPECT_TRUE(temp.is_signed);
  EXPECT_TRUE(temp.receivers.empty()) << "Vector__XXX is no node";
  EXPECT_EQ((value_descriptions{{"-1", "invalid"}, {"0", "cold"}}), temp.values);

  // 2147484160 is 2147483648 + 512. The top bit marks an extended identifier and stays in the
  // stored id, so later statements find the frame by the number as written.
  EXPECT_EQ(2147484160u, db.frames[1].id);
  EXPECT_TRUE(db.frames[1].id & extended_id_flag);
  // The `SG_` line alone describes a signed 32-bit integer; the `SIG_VALTYPE_` statement at the
  // end of the text, with type 1, makes it a float.
  EXPECT_EQ(value_kind::float32, db.frames[1].signals[0].kind);
  EXPECT_EQ((value_descriptions{{"1", "On"}, {"0", "Off"}}), db.value_tables.at("OnOff"));

  // The lookups cover three outcomes: a value set on the object, the default from `BA_DEF_DEF_`,
  // and false when there is neither. For the send type, frame 256 stores index 0, which answers
  // "Cyclic", while the second frame has no value and answers the default.
  std::string text;
  ASSERT_TRUE(attribute_text(db, status.attributes, "GenMsgSendType", text));
  EXPECT_EQ("Cyclic", text) << "an ENUM index answers its name";
  ASSERT_TRUE(attribute_text(db, db.frames[1].attributes, "GenMsgSendType", text));
  EXPECT_EQ("Spontaneous", text) << "the default, written as a name";
  // The attribute is defined and frame 256 has a value of 100, but this frame has none and no
  // default is declared.
  EXPECT_FALSE(attribute_text(db, db.frames[1].attributes, "GenMsgCycleTime", text));
  ASSERT_TRUE(attribute_text(db, speed.attributes, "GenSigStartValue", text));
  EXPECT_EQ("400", text);
  ASSERT_TRUE(attribute_text(db, db.network_attributes, "Baudrate", text));
  EXPECT_EQ("250000", text);
}

TEST(dbc_reader, windows_line_ends_read_as_unix_ones) {
  // Each LF becomes CR LF, also the one inside the quoted comment of frame 256, so both the line
  // counting and the string reading meet the pair.
  std::string crlf;
  for (char c : std::string(every_statement)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const read_result lf = read(every_statement);
  const read_result windows = read(crlf);
  ASSERT_FALSE(windows.ended) << windows.said;
  EXPECT_EQ(lf.said, windows.said);
  EXPECT_EQ(lf.db.frames[0].signals[1].line, windows.db.frames[0].signals[1].line);
  EXPECT_EQ("two\nlines", windows.db.frames[0].comment) << "a line end in a string is kept as LF";
}

// Damaged and truncated files: an error at the line that breaks, then the
// end of the run.
TEST(dbc_reader, damaged_input_is_an_error_at_its_line) {
  // An unfinished string is reported at the line where it opens, not at the end of the file. The
  // identifier 4294967296 is 2^32, one more than 32 bits can hold, and is refused like the
  // negative one instead of wrapping to 0.
  const struct {
    const char* text;
    const char* first_line;  // of what the reader says
  } cases[] = {
      {"BU_: A\nCM_ \"never ends;\n", "nira: t.dbc:2: error: string that does not end"},
      {"BU_: A\nBO_ 1 F: 8 A\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" A\xC3\n",
       "nira: t.dbc:3: error: unexpected byte 0xC3 outside a string"},
      {"BU_: A\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" A\n",
       "nira: t.dbc:2: error: a SG_ line must follow the BO_ of its frame"},
      {"BU_: A\nBO_ 1 F 8 A\n", "nira: t.dbc:2: error: expected `:' in a BO_ statement, found `8'"},
      {"BU_: A\nBO_ 1 F: 8 A\n SG_ S : 0|8@2+ (1,0) [0|0] \"\" A\n",
       "nira: t.dbc:3: error: expected a byte order (0 or 1) in a SG_ statement, found `2'"},
      {"BU_: A\nBO_ 1 F: 8 A\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" A\nBO_ 2 G: 8",
       "nira: t.dbc:4: error: expected a sender in a BO_ statement, found the end of the file"},
      {"BU_: A\nBO_ -1 F: 8 A\n",
       "nira: t.dbc:2: error: expected a frame identifier in a BO_ statement, found `-1'"},
      {"BU_: A\nBO_ 4294967296 F: 8 A\n",
       "nira: t.dbc:2: error: expected a frame identifier in a BO_ statement, found `4294967296'"},
      {"BU_: A A\n", "nira: t.dbc:1: error: node `A' is declared twice"},
      {"BU_: A\n\"stray\";\n", "nira: t.dbc:2: error: expected a statement keyword, found \"stray\""},
      {"BU_: A\nBA_DEF_ BO_ \"X\" LIST 1 2;\n",
       "nira: t.dbc:2: error: expected INT, HEX, FLOAT, STRING or ENUM in a BA_DEF_ statement, found "
       "`LIST'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const read_result r = read(c.text);
    EXPECT_TRUE(r.ended);
    // Only the first line is compared, since a syntax error may be followed by a note giving the
    // statement's form.
    EXPECT_EQ(c.first_line, r.said.substr(0, r.said.find('\n')));
  }
}

TEST(dbc_reader, statement_form_follows_a_syntax_error) {
  const read_result r = read("BU_: A\nBO_ 1 F 8 A\n");
  EXPECT_EQ("nira: t.dbc:2: error: expected `:' in a BO_ statement, found `8'\n"
            "nira: note: the statement reads: BO_ <identifier> <name>: <length> <sender>\n",
            r.said);
}

// What the rest survives is a warning, and the piece is ignored.
TEST(dbc_reader, contradictions_are_warned_about_and_ignored) {
  // Each statement refers to something absent or already defined. Frame 1 does exist in the `CM_
  // SG_ 1 T` case, so that warning names the signal and the frame, while the one for frame 2 can
  // give only the number.
  const read_result r = read(
      "BU_: A\n"
      "BO_ 1 F: 8 A\n"
      " SG_ S : 0|8@1+ (1,0) [0|0] \"\" A\n"
      " SG_ S : 8|8@1+ (1,0) [0|0] \"\" A\n"
      "CM_ BO_ 2 \"nobody\";\n"
      "CM_ SG_ 1 T \"nobody\";\n"
      "CM_ BU_ B \"nobody\";\n"
      "BA_ \"Undefined\" BO_ 1 5;\n"
      "BA_DEF_ \"Twice\" STRING;\n"
      "BA_DEF_ \"Twice\" INT 0 1;\n");
  ASSERT_FALSE(r.ended);
  EXPECT_EQ(
      "nira: t.dbc:4: warning: signal `S' is declared twice in frame `F' [-Wdatabase]\n"
      "nira: t.dbc:3: note: the first `S' is here\n"
      "nira: t.dbc:5: warning: CM_ for frame identifier 2, which no BO_ declares; ignored "
      "[-Wdatabase]\n"
      "nira: t.dbc:6: warning: CM_ for signal `T', which frame `F' does not have; ignored "
      "[-Wdatabase]\n"
      "nira: t.dbc:7: warning: CM_ for node `B', which BU_ does not declare; ignored [-Wdatabase]\n"
      "nira: t.dbc:8: warning: attribute `Undefined' has no BA_DEF_ definition; its value is "
      "ignored [-Wdatabase]\n"
      "nira: t.dbc:10: warning: attribute `Twice' is defined twice; the first definition counts "
      "[-Wdatabase]\n",
      r.said);
  EXPECT_EQ(2u, r.db.frames[0].signals.size()) << "the second S is kept for the conversion to rename";
  EXPECT_TRUE(r.db.frames[0].attributes.empty());
  // The `CM_` for an undeclared frame, which drew a warning above, is read again with its warning
  // group silenced and must leave the stream empty.
  warning_switches quiet;
  quiet.silenced.push_back(database_warning);
  std::ostringstream said;
  const vedrin::run_diagnostics english(said);
  read_dbc(english, "BU_: A\nCM_ BO_ 2 \"nobody\";\n", "t.dbc", quiet);
  EXPECT_EQ("", said.str()) << "-Wno-database";
}

TEST(dbc_reader, skipped_statements_are_noted_once_per_keyword) {
  const read_result r = read(
      "BU_: A\n"
      "SIG_GROUP_ 1 G 1 : S;\n"
      "SIG_GROUP_ 1 H 1 : S;\n"
      "BA_DEF_REL_ BU_SG_REL_ \"R\" INT 0 1;\n"
      "BO_ 1 F: 8 A\n"
      " SG_ S : 0|8@1+ (1,0) [0|0] \"\" A\n");
  ASSERT_FALSE(r.ended) << r.said;
  EXPECT_EQ("nira: t.dbc:2: note: `SIG_GROUP_' statements are skipped: nira-import does not use them\n"
            "nira: t.dbc:4: note: `BA_DEF_REL_' statements are skipped: nira-import does not use them\n",
            r.said);
  ASSERT_EQ(1u, r.db.frames.size()) << "the statement after a skipped one is read";
}

// The encoding is chosen for the text as a whole. In the München case the lone 0xFC rules out
// UTF-8, so the bytes E2 82 AC after it, a valid euro sign by themselves, become three CP1252
// characters.
TEST(dbc_text_encoding, utf8_is_kept_and_anything_else_is_cp1252) {
  // The literals are split before letters such as C because a hex escape takes in all the hex
  // digits that follow it: "\xB0C" would be one escape, not a byte and a letter.
  const struct {
    std::string bytes, utf8;
  } cases[] = {
      {"plain", "plain"},
      {"\xC2\xB0" "C", "\xC2\xB0" "C"},                 // UTF-8 degree sign
      {"\xB0" "C", "\xC2\xB0" "C"},                     // CP1252 degree sign
      {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},          // euro sign, Y with diaeresis
      {"M\xFC" "nchen \xE2\x82\xAC", "M\xC3\xBC" "nchen \xC3\xA2\xE2\x80\x9A\xC2\xAC"},  // one bad byte: all CP1252
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is no UTF-8
      {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},              // cut short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(c.utf8, text_as_utf8(c.bytes));
  }
}

// A diagnostic quotes the text's first line, at most 32 bytes of it, cut
// where a UTF-8 character ends, with '?' for each byte outside ASCII.
TEST(dbc_text_encoding, a_diagnostic_shows_a_short_first_line_in_ascii) {
  // With 31 letters in front, the next byte is the 32nd, the last one allowed. A two-byte
  // character there would need byte 33 and is dropped whole, while an ASCII b or a CP1252 byte
  // still fits. The dots mark a cut at the limit; the end of the first line gets none.
  const std::string a31(31, 'a');
  const struct {
    std::string text, shown;
  } cases[] = {
      {"line one\nline two", "line one"},
      {"\xC2\xB0" "C", "??C"},
      {a31 + "\xC3\xA4" "b", a31 + "..."},  // the limit meets the second byte of a character
      {a31 + "b\xC3\xA4", a31 + "b..."},
      {a31 + "\xB0" "bc", a31 + "?..."},  // CP1252: every byte a character
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, text_for_diagnostic(c.text)) << c.text;
}

// Inside a string the byte 0xB0 is accepted and converted, unlike the 0xC3 outside a string that
// ends the run in the damaged input cases. The record then holds UTF-8 whatever the file used.
TEST(dbc_reader, comment_text_is_read_in_its_encoding) {
  const read_result r = read("BU_: A\nCM_ BU_ A \"Temperatur in \xB0" "C\";\n");
  ASSERT_FALSE(r.ended) << r.said;
  EXPECT_EQ("Temperatur in \xC2\xB0" "C", r.db.nodes[0].comment);
}

}  // namespace
