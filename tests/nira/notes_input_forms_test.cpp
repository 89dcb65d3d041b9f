// A new user's mistakes in the form of the input: files saved in another
// encoding, numbers and lists written as elsewhere, and the frame of the
// configuration (its braces, its CPU section, the levels its attributes
// nest at). Each is an edit of the door configuration (support/door_edits.h)
// and keeps its line; the notes say where, why and what to write. Every
// note points into the user's file, and every line of the output decodes
// as CP932 whatever bytes the input holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/door_edits.h"
#include "support/process.h"
#include "vedrin/cp932.h"

namespace nira_test {
namespace {

// Feeds nira door configurations whose text is malformed and checks that its messages stay
// readable and point at the user's file. Table rows go through run_edit and expect_explained; two
// helpers then look at the whole of stderr, one at where the notes point, the other at whether the
// lines decode. The tests on byte order marks, UTF-16 and Shift-JIS write their files themselves,
// because whole files or the options change there, and compare generated files or stderr directly.
std::string cp932(const std::string& utf8) { return vedrin::utf8_to_cp932(utf8); }

// Rests on cp932_to_utf8 throwing for bytes it cannot convert. A raw 0xE3 copied from a UTF-8 name
// would fail here: it is a lead byte in CP932, and the quote mark after it is no second byte.
// Going line by line lets the failure show the line at fault.
void expect_cp932_lines(const std::string& err) {
  for (const std::string& line : lines_of(err)) {
    EXPECT_NO_THROW(vedrin::cp932_to_utf8(line)) << line;
  }
}

// Works on English output only, since it finds the notes by the word itself; a Japanese run would
// pass through without a check.
void expect_notes_in_door_oil(const std::string& err) {
  for (const std::string& line : lines_of(err)) {
    if (line.find("note") == std::string::npos || line.find("warning") != std::string::npos) continue;
    // Position 0 means that the line begins with this text, so a note without a position, `nira:
    // note: ...', fails, and so does one that points into implementation.oil.
    EXPECT_EQ(0u, line.find("nira: door.oil:")) << line;
  }
}

// Written as escapes, so the bytes do not depend on how this source is saved. name_in_utf8 expects
// the first of them back as the four characters `\xE3'. Has to stand above english_cases, which
// reads it during initialisation.
const std::string u8_mirror = "\xE3\x83\x9F\xE3\x83\xA9\xE3\x83\xBC";  // ミラー in UTF-8

const edit_case english_cases[] = {
    // Encodings.
    {"name_in_utf8", "CANNODE body", "CANNODE " + u8_mirror, as_readme_shows,
     "nira: door.oil:12: error: syntax error before `\\xE3'",
     {"door.oil:12: note: names are C identifiers: ASCII letters, digits and `_'",
      "expected a name after `CANNODE'"}},
    // A full-width value: the parse of the attribute fails as a whole, so the
    // line names the attribute, and the note must still find the word.
    {"value_in_utf8", "USEPOLRCV = TRUE;", "USEPOLRCV = \xEF\xBC\xB4\xEF\xBC\xB2\xEF\xBC\xB5\xEF\xBC\xA5;",
     as_readme_shows, "nira: door.oil:18: error: syntax error before `USEPOLRCV'",
     {"door.oil:18: note: names are C identifiers", "expected a value after `='"}},
    // Numbers.
    {"hex_digit_past_f", "\t\tCANID = 0x110;", "\t\tCANID = 0x31G;", as_readme_shows,
     "nira: door.oil:33: error: syntax error before `G'",
     {"door.oil:33: note: `0x31G' is not a number", "the digits 0-9 and A-F after `0x'"}},
    {"hex_suffix", "\t\tCANID = 0x110;", "\t\tCANID = 311h;", as_readme_shows,
     "nira: door.oil:33: error: syntax error before `h'",
     {"`311h' is not a number", "written with `0x' in front: `CANID = 0x311;'"}},
    // The hexadecimal letters are read as the name after the number.
    {"hex_suffix_after_letters", "\t\tCANID = 0x110;", "\t\tCANID = 7FFh;", as_readme_shows,
     "nira: door.oil:33: error: syntax error before `FFh'",
     {"`7FFh' is not a number", "written with `0x' in front: `CANID = 0x7FF;'"}},
    {"unit_attached", "TIMEPERIOD = 100;", "TIMEPERIOD = 100ms;", as_readme_shows,
     "nira: door.oil:31: error: syntax error before `ms'",
     {"`100ms' is not a number", "values carry no unit: `TIMEPERIOD = 100;'", "TIMEPERIOD is in ms"}},
    {"unit_after_a_blank", "TIMEPERIOD = 100;", "TIMEPERIOD = 100 ms;", as_readme_shows,
     "nira: door.oil:31: error: syntax error before `ms'",
     {"values carry no unit: `TIMEPERIOD = 100;'", "TIMEPERIOD is in ms", "expected `;' after `100'"}},
    {"unit_of_a_size", "SIZEINBITS = 16;", "SIZEINBITS = 2bytes;", as_readme_shows,
     "nira: door.oil:29: error: syntax error before `bytes'",
     {"`2bytes' is not a number", "`SIZEINBITS = 2;'", "SIZEINBITS is in bits"}},
    {"list_of_identifiers", "RCVCANID = 0x121;", "RCVCANID = 0x300, 0x320;", as_readme_shows,
     "nira: door.oil:19: error: syntax error before `,'",
     {"`RCVCANID' takes one value per line: `RCVCANID = 0x300; RCVCANID = 0x320;'"}},
    {"list_for_a_single_value", "BAUDRATE = 500;", "BAUDRATE = 500, 250;", as_readme_shows,
     "nira: door.oil:17: error: syntax error before `,'", {"`BAUDRATE' takes a single value, not a list"}},
    {"boolean_in_lower_case", "USEPOLRCV = TRUE;", "USEPOLRCV = TRUE; USESLEEPMODE = true;", as_readme_shows,
     "nira: door.oil:18: error: `true' is out of range",
     {"`USESLEEPMODE' of CANDRV `driver' takes one of TRUE, FALSE", "did you mean `TRUE'?"}},
    // The frame of the configuration.
    {"last_brace_deleted", "\t};\n};\n", "\t};\n", as_readme_shows,
     "nira: door.oil:51: error: syntax error before `EOF'",
     {"door.oil:51: note: expected `}' after `;'",
      "door.oil:4: note: `CPU door_ecu {' opens here and is never closed: its `};' is missing"}},
    {"object_brace_deleted", "\t\tMYNODEID = 0;\n\t};\n", "\t\tMYNODEID = 0;\n", as_readme_shows,
     "nira: door.oil:25: error: syntax error before `com'",
     {"door.oil:21: note: `CANNM nm {' opens here and is never closed: its `};' is missing"}},
    {"cpu_section_left_out", "CPU door_ecu {\n", "", as_readme_shows,
     "nira: door.oil:4: error: syntax error before `CANCOMMON'",
     {"door.oil:4: note: expected `CPU' here",
      "door.oil:4: note: the objects of a configuration are written inside its CPU section: "
      "`CPU name { CANCOMMON ... };'"}},
    {"nested_value_without_braces", "TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; };",
     "TRANSMISSIONMODE = PERIODIC;", as_readme_shows,
     "nira: door.oil:31: error: `PERIODIC' does not have a parameter `TIMEPERIOD'",
     {"`TIMEPERIOD' is required in `TRANSMISSIONMODE = PERIODIC' in IPDU `DOOR_STATUS'",
      "write it in braces after the value: `TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = ...; };'"}},
    {"attribute_of_another_value", "TRANSMISSIONMODE = PERIODIC {", "TRANSMISSIONMODE = DIRECT {",
     as_readme_shows, "nira: door.oil:31: error: undefined attribute `TIMEPERIOD'",
     {"the attributes of `TRANSMISSIONMODE = DIRECT' in IPDU `DOOR_STATUS' are USESNDINTERVAL",
      "`TIMEPERIOD' belongs inside `TRANSMISSIONMODE = PERIODIC': "
      "`TRANSMISSIONMODE = PERIODIC { TIMEPERIOD = 100; };'"}},
    // The value the IPDU has already picks the place among SENT and RECEIVED.
    {"attribute_of_a_value_at_object_level", "IPDUPROPERTY = RECEIVED { TIMEOUT = 500; };",
     "IPDUPROPERTY = RECEIVED; TIMEOUT = 500;", as_readme_shows,
     "nira: door.oil:38: error: undefined attribute `TIMEOUT'",
     {"`TIMEOUT' belongs inside `IPDUPROPERTY = RECEIVED': `IPDUPROPERTY = RECEIVED { TIMEOUT = 500; };'"}},
    {"attribute_of_the_object_in_a_value", "TIMEPERIOD = 100;", "TIMEPERIOD = 100; CANID = 0x110;",
     as_readme_shows, "nira: door.oil:31: error: undefined attribute `CANID'",
     {"`CANID' belongs to IPDU `DOOR_STATUS', outside the braces of this value"}},
    {"size_in_bytes", "SIZEINBITS = 16;", "SIZEINBITS = 2;", as_readme_shows,
     "nira: error: attribute `SIZEINBITS' in DOOR_STATUS is invalid value `2'",
     {"door.oil:29: note: the messages of `DOOR_STATUS' need 8 bits: `SIZEINBITS = 8;' or more "
      "(SIZEINBITS counts bits, not bytes)"}},
    // A valid 32 is named invalid: the signal from bit 16 needs 36.
    {"signal_past_the_size", "SIZEINBITS = 16;", "SIZEINBITS = 32;", as_readme_shows,
     "nira: error: attribute `SIZEINBITS' in DOOR_STATUS is invalid value `32'",
     {"covers bits 16 to 35 of `DOOR_STATUS'", "need 36 bits: `SIZEINBITS = 36;' or more"},
     {{"IPDU = DOOR_STATUS; BITPOSITION = 0;", "IPDU = DOOR_STATUS; BITPOSITION = 16;"},
      {"MESSAGEPROPERTY = SEND; MESSAGESIZE = 8;", "MESSAGEPROPERTY = SEND; MESSAGESIZE = 20;"}}},
    {"signals_past_the_frame", "SIZEINBITS = 16;", "SIZEINBITS = 64;", as_readme_shows,
     "nira: error: attribute `SIZEINBITS' in DOOR_STATUS is invalid value `64'",
     {"the messages of `DOOR_STATUS' end at bit 67, beyond the 64 bits of a frame"},
     {{"IPDU = DOOR_STATUS; BITPOSITION = 0;", "IPDU = DOOR_STATUS; BITPOSITION = 60;"}}},
};

class notes_input_forms : public ::testing::TestWithParam<edit_case> {};

TEST_P(notes_input_forms, the_line_stays_and_its_notes_say_what_to_write) {
  const edit_case& c = GetParam();
  scoped_temp_dir work;
  // Kept in a variable because three checks read the same run.
  const process_result r = run_edit(c, work);
  expect_explained(c, r, work, "note: ");
  // Holds for this table because its mistakes all lie in door.oil; notes on a missing option or
  // folder have no such position.
  expect_notes_in_door_oil(r.err);
  expect_cp932_lines(r.err);
}

std::string name_of(const ::testing::TestParamInfo<edit_case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(edits, notes_input_forms, ::testing::ValuesIn(english_cases), name_of);

const edit_case japanese_cases[] = {
    {"name_in_utf8", "CANNODE body", "CANNODE " + u8_mirror, as_readme_shows,
     "nira: door.oil:12: " + cp932("エラー: `\\xE3'の直前で文法エラー"), {cp932("名前はCの識別子です")}},
    {"hex_digit_past_f", "\t\tCANID = 0x110;", "\t\tCANID = 0x31G;", as_readme_shows,
     "nira: door.oil:33: " + cp932("エラー: `G'の直前で文法エラー"),
     {cp932("`0x31G'は数値ではありません"), cp932("16進数は`0x'の後に0-9とA-Fの数字で書きます")}},
    {"unit_attached", "TIMEPERIOD = 100;", "TIMEPERIOD = 100ms;", as_readme_shows,
     "nira: door.oil:31: " + cp932("エラー: `ms'の直前で文法エラー"),
     {cp932("値には単位を付けません: `TIMEPERIOD = 100;'"), cp932("TIMEPERIODの単位はmsです")}},
    {"list_of_identifiers", "RCVCANID = 0x121;", "RCVCANID = 0x300, 0x320;", as_readme_shows,
     "nira: door.oil:19: " + cp932("エラー: `,'の直前で文法エラー"),
     {cp932("`RCVCANID'の値は一つずつ書きます: `RCVCANID = 0x300; RCVCANID = 0x320;'")}},
    {"last_brace_deleted", "\t};\n};\n", "\t};\n", as_readme_shows,
     "nira: door.oil:51: " + cp932("エラー: `EOF'の直前で文法エラー"),
     {"door.oil:4: " + cp932("注記: `CPU door_ecu {'はここで始まり、閉じられていません")}},
    {"cpu_section_left_out", "CPU door_ecu {\n", "", as_readme_shows,
     "nira: door.oil:4: " + cp932("エラー: `CANCOMMON'の直前で文法エラー"),
     {cp932("ここには`CPU'が必要です"), cp932("設定のオブジェクトはCPUセクションの中に書きます")}},
    {"attribute_of_a_value_at_object_level", "IPDUPROPERTY = RECEIVED { TIMEOUT = 500; };",
     "IPDUPROPERTY = RECEIVED; TIMEOUT = 500;", as_readme_shows,
     "nira: door.oil:38: " + cp932("エラー: 未定義の属性`TIMEOUT'"),
     {cp932("`TIMEOUT'は`IPDUPROPERTY = RECEIVED'の中に書きます")}},
    {"size_in_bytes", "SIZEINBITS = 16;", "SIZEINBITS = 2;", as_readme_shows,
     "nira: " + cp932("エラー: `SIZEINBITS'(DOOR_STATUS) の属性値`2'が不正です"),
     {cp932("`DOOR_STATUS'のメッセージには8ビットが必要です")}},
};

TEST(notes_input_forms_japanese, notes_are_translated) {
  for (const edit_case& c : japanese_cases) {
    SCOPED_TRACE(c.name);
    scoped_temp_dir work;
    const process_result r = run_edit(c, work, true);
    // expect_notes_in_door_oil is not called after this, as it looks for the English word.
    expect_explained(c, r, work, cp932("注記: "));
    expect_cp932_lines(r.err);
  }
}

// A byte order mark in front of the input or an included file is no part of
// the text: the run writes what the file without it gives.
TEST(input_encodings, a_utf8_byte_order_mark_is_skipped) {
  const std::string bom = "\xEF\xBB\xBF";
  // Has to match the CANCOMMON object of door.oil character for character, because the next line
  // searches for it. There it is replaced by an #include, and the same text becomes common.oil, so
  // the two files together still give the whole configuration.
  const std::string common = "\tCANCOMMON common {\n\t\tMAINCYCLE = 10;\n\t};\n";
  const std::string text = edited({"", common, "#include \"common.oil\"\n", {}, "", {}});
  std::vector<std::string> outputs;
  // The first pass gives outputs[0] without marks, the second outputs[1] with a mark on both
  // files, so one comparison covers the input and the included file.
  for (const bool marked : {false, true}) {
    scoped_temp_dir work;
    write_file(work.file("door.oil"), marked ? bom + text : text);
    write_file(work.file("common.oil"), marked ? bom + common : common);
    std::filesystem::create_directories(work.file("out"));
    // Without the banner's date, so that the two runs give the same bytes.
    const process_result r =
        run_nira({"-withoutinfo", "-indirectnm_canmw", "-I", data_dir(), "-n", "out", "door.oil"}, work.path());
    EXPECT_EQ(0, r.status) << r.err;
    std::string all;
    for (const char* name : {"can_drv_table.c", "can_com_table.c", "can_nm_table.c", "can_com_api.h"}) {
      // Read inside the loop, while the folder of this run still exists.
      all += read_file(work.file("out/") + name);
    }
    outputs.push_back(all);
  }
  EXPECT_EQ(outputs[0], outputs[1]);
}

// UTF-16 in either byte order, with or without its mark, in the input or in
// an included file: one error at line 1 of that file, nothing before it.
TEST(input_encodings, a_utf16_file_is_one_error_at_line_1) {
  struct encoding_case {
    const char* name;
    // Empty for the unmarked rows, where only the zero bytes in the text can tell the encoding.
    // Neither mark contains a zero byte, so a C string can hold them.
    const char* mark;
    bool big_endian;
  };
  const encoding_case encodings[] = {
      {"little_endian_marked", "\xFF\xFE", false},
      {"big_endian_marked", "\xFE\xFF", true},
      {"little_endian", "", false},
      {"big_endian", "", true},
  };
  // Right for ASCII only, where the second byte of each unit is zero: `C' becomes 43 00 in
  // little-endian order and 00 43 in big-endian.
  const auto utf16 = [](const std::string& ascii, const encoding_case& e) {
    std::string text = e.mark;
    for (const char c : ascii) {
      // The zero byte is added as a character or a counted string, because a literal "\0" would
      // append nothing.
      text += e.big_endian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return text;
  };
  for (const encoding_case& e : encodings) {
    SCOPED_TRACE(e.name);
    for (const bool included : {false, true}) {
      scoped_temp_dir work;
      const std::string file = included ? "frames.oil" : "door.oil";
      if (included) {
        std::string text = door_oil;
        text.replace(text.find("\tIPDU BODY_COMMAND"), 0, "#include \"frames.oil\"\n");
        write_file(work.file("door.oil"), text);
        write_file(work.file("frames.oil"), utf16("\tCANNODE x { NODEID = 5; };\n", e));
      } else {
        write_file(work.file("door.oil"), utf16(door_oil, e));
      }
      const process_result r = run_nira({"-indirectnm_canmw", "-I", data_dir(), "door.oil"}, work.path());
      EXPECT_EQ(1, r.status);
      // The whole of stderr is compared, so a second error or any message ahead of this one fails
      // the test.
      EXPECT_EQ("nira: " + file + ":1: error: the file is saved as UTF-16 text\n"
                "nira: " + file + ":1: note: nira reads ASCII and Shift-JIS text: save the file as ASCII "
                "or Shift-JIS (CP932)\n",
                r.err);
    }
  }
  scoped_temp_dir work;
  write_file(work.file("door.oil"), utf16(door_oil, encodings[0]));
  const process_result r = run_nira({"-lj", "-indirectnm_canmw", "-I", data_dir(), "door.oil"}, work.path());
  // One Japanese run with the marked little-endian form. Only the start is compared, which still
  // shows that nothing is printed before the error.
  EXPECT_EQ(0u, r.err.find("nira: door.oil:1: " + cp932("エラー: ファイルがUTF-16のテキストとして保存されています")))
      << r.err;
}

// A description in Japanese, read without -sjis: the backslash that is the
// second byte of a character gets the warning and the note that names -sjis;
// with -sjis neither.
TEST(input_encodings, a_shift_jis_string_without_sjis_is_explained) {
  // The first character is 83 5C, and 5C alone is the ASCII backslash. The second bytes of the
  // other two, 74 and 67, are plain letters, so one warning is expected and not three.
  const std::string sjis_description = "\x83\x5C\x83\x74\x83\x67";  // ソフト
  // Only the search text and its replacement are used, by edited; the run is put together below
  // because -sjis has to vary.
  const edit_case c = {"shift_jis_description", "BAUDRATE = 500;",
                       "BAUDRATE = 500 : \"" + sjis_description + "\";", {}, "", {}};
  for (const bool sjis : {false, true}) {
    scoped_temp_dir work;
    write_file(work.file("door.oil"), edited(c));
    std::vector<std::string> args = {"-indirectnm_canmw", "-I", data_dir(), "door.oil"};
    // Goes to the front so that door.oil stays the last word.
    if (sjis) args.insert(args.begin(), "-sjis");
    const process_result r = run_nira(args, work.path());
    EXPECT_EQ(0, r.status) << r.err;
    // Status 0 is expected both times, so the difference shows in stderr alone: it must be empty
    // with -sjis and hold exactly these two lines without it.
    EXPECT_EQ(sjis ? std::string()
                   : "nira: door.oil:17: warning: cannot use C style escape sequence in OIL\n"
                     "nira: door.oil:17: note: the `\\' is the second byte of a Shift-JIS character: the "
                     "string holds Shift-JIS text, and `-sjis' reads it as such\n",
              r.err);
  }
}

}  // namespace
}  // namespace nira_test
