// A new user's first mistakes, each one edit of the door configuration
// (support/door_edits.h): which attribute of which object, what it takes,
// the closest known name, where something starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/door_edits.h"
#include "support/process.h"
#include "vedrin/message.h"

namespace nira_test {
namespace {

// Runs nira on small edits of one door configuration and holds its messages against tables of
// expected lines. The unedited configuration must be accepted, or an error elsewhere could not be
// blamed on its edit. A table row holds the edit, the arguments, the error line and pieces of the
// notes. run_edit or run_file_case carries it out in a temporary folder, and expect_explained gets
// the row, the result and the word that marks a note. The Japanese tests send such rows down the
// same path with the expected text converted to CP932.
TEST(notes_front_end, the_configuration_itself_is_valid) {
  scoped_temp_dir work;
  // The two empty strings leave the configuration as it is. The expected line and notes are empty
  // too, because this row does not go to expect_explained; the checks below take its place.
  const process_result r = run_edit({"valid", "", "", as_readme_shows, "", {}}, work);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(std::string::npos, r.err.find("error: ")) << r.err;
}

// Must stay above english_cases: that table calls with_definition_hint while the statics of this
// file are initialised in the order they are written, and the default argument reads this string.
// The text starts at `/share' because what precedes it depends on where nira is installed; the
// other piece of the hint stops at `-I /' for the same reason.
const std::string definition_hint = "/share/nira' where nira is installed, `-I data' in the source tree";

// `facts` and then the note on the definition folder. On Windows the note
// names the package folder beside nira.exe, which a build tree has not
// (host_files_test gives nira.exe one).
std::vector<std::string> with_definition_hint(
    std::vector<std::string> facts,
    const std::vector<std::string>& hint = {"the definition files of the modules are found along -I: `-I /",
                                            definition_hint}) {
#ifndef _WIN32
  facts.insert(facts.end(), hint.begin(), hint.end());
#else
  (void)hint;
#endif
  return facts;
}

const edit_case english_cases[] = {
    // The mistakes of a first hour.
    {"no_module_option", "", "", {"-I", "data", "-n", "out"},
     "nira: implementation.oil:6: error: syntax error before `}'",
     {"implementation.oil:6: note: no module option was given, so implementation.oil includes no "
      "definition file",
      "-indirectnm_candrv", "-indirectnm_canmw", "-indirectnm_cancom", "-indirectnm_cannm"}},
    {"include_directory_forgotten", "", "", {"-indirectnm_canmw", "-n", "out"},
     "nira: implementation.oil:5: error: impl_indirectnm_candrv.oil: no such file",
     with_definition_hint({"implementation.oil:5: note: looked for it as impl_indirectnm_candrv.oil",
                           "note: no -I directory was given"})},
    {"baudrate_not_allowed", "BAUDRATE = 500;", "BAUDRATE = 300;", as_readme_shows,
     "nira: door.oil:17: error: `300' is out of range",
     {"door.oil:17: note: `BAUDRATE' of CANDRV `driver' takes one of 125, 250, 500, 1000"}},
    {"enum_word_misspelt", "MESSAGEFORMAT = CANID;", "MESSAGEFORMAT = CANIDX;", as_readme_shows,
     "nira: door.oil:34: error: `CANIDX' is out of range",
     {"door.oil:34: note: `MESSAGEFORMAT' of IPDU `DOOR_STATUS' takes one of CANID, DATA",
      "door.oil:34: note: did you mean `CANID'?"}},
    {"boolean_as_yes", "OWNNODE = TRUE", "OWNNODE = YES", as_readme_shows,
     "nira: door.oil:10: error: `YES' is out of range",
     {"door.oil:10: note: `OWNNODE' of CANNODE `door' takes one of TRUE, FALSE"}},
    {"nodeid_left_out", "\t\tNODEID = 1;\n", "", as_readme_shows,
     "nira: door.oil:12: error: `body' does not have a parameter `NODEID'",
     {"door.oil:12: note: `NODEID' is required in CANNODE `body' and has no default",
      "`NODEID' of CANNODE `body' takes a value from 0 to 255"}},
    {"semicolon_missing_before_an_attribute", "USEPOLRCV = TRUE;", "USEPOLRCV = TRUE", as_readme_shows,
     "nira: door.oil:19: error: syntax error before `RCVCANID'",
     {"door.oil:18: note: expected `;' after `TRUE'"}},
    {"semicolon_missing_before_a_brace", "MAINCYCLE = 10;", "MAINCYCLE = 10", as_readme_shows,
     "nira: door.oil:7: error: syntax error before `}'", {"door.oil:6: note: expected `;' after `10'"}},
    // Values.
    {"value_missing", "BAUDRATE = 500;", "BAUDRATE = ;", as_readme_shows,
     "nira: door.oil:17: error: syntax error before `BAUDRATE'",
     {"door.oil:17: note: expected a value after `='"}},
    {"boolean_misspelt", "USEPOLRCV = TRUE;", "USEPOLRCV = TRU;", as_readme_shows,
     "nira: door.oil:18: error: `TRU' is out of range", {"takes one of TRUE, FALSE", "did you mean `TRUE'?"}},
    {"nested_value_out_of_range", "OWNCANID = 0x110", "OWNCANID = 0x900", as_readme_shows,
     "nira: door.oil:10: error: `0x900' is out of range",
     {"`OWNCANID' of `OWNNODE = TRUE' in CANNODE `door' takes a value from 0x001 to 0x7FF"}},
    {"nested_value_left_out", "OWNCANID = 0x110;", "", as_readme_shows,
     "nira: door.oil:10: error: `TRUE' does not have a parameter `OWNCANID'",
     {"`OWNCANID' is required in `OWNNODE = TRUE' in CANNODE `door' and has no default"}},
    {"number_beyond_its_type", "NODEID = 1;", "NODEID = 99999999999999999999;", as_readme_shows,
     "nira: door.oil:13: error: `99999999999999999999' is out of range",
     {"`NODEID' of CANNODE `body' takes a value from 0 to 255"}},
    // Names.
    {"attribute_misspelt", "BAUDRATE = 500;", "BAUDRAT = 500;", as_readme_shows,
     "nira: door.oil:17: error: undefined attribute `BAUDRAT'", {"door.oil:17: note: did you mean `BAUDRATE'?"}},
    {"attribute_unknown", "BAUDRATE = 500;", "SPEED = 500;", as_readme_shows,
     "nira: door.oil:17: error: undefined attribute `SPEED'",
     {"note: the attributes of CANDRV `driver' are BAUDRATE, CHANNEL, "}},
    {"nested_attribute_unknown", "TIMEOUT = 500;", "TIMEOUT = 500; PERIOD = 5;", as_readme_shows,
     "nira: door.oil:38: error: undefined attribute `PERIOD'",
     {"the attributes of `IPDUPROPERTY = RECEIVED' in IPDU `BODY_COMMAND' are TIMEOUT, FIRSTTIMEOUT"}},
    {"object_type_misspelt", "CANDRV driver", "CANDRIVER driver", as_readme_shows,
     "nira: door.oil:16: error: syntax error before `CANDRIVER'",
     {"door.oil:16: note: `CANDRIVER' is not an object type", "did you mean `CANDRV'?"}},
    {"object_type_of_another_system", "CANDRV driver", "TASK driver", as_readme_shows,
     "nira: door.oil:16: error: syntax error before `TASK'",
     {"`TASK' is not an object type", "the object types defined in IMPLEMENTATION are CANDRV, CANCOM, IPDU"}},
    {"object_type_of_another_module", "", "", {"-indirectnm_candrv", "-I", "data", "-n", "out"},
     "nira: door.oil:8: error: object type `CANNODE' is not defined in IMPLEMENTATION",
     {"door.oil:8: note: the object types defined in IMPLEMENTATION are CANDRV, CANCOMMON",
      "the module options are -indirectnm_candrv"}},
    {"reference_misspelt", "IPDU = BODY_COMMAND", "IPDU = BODY_COMAND", as_readme_shows,
     "nira: door.oil:43: error: object `BODY_COMAND' is undefined",
     {"door.oil:43: note: did you mean `BODY_COMMAND'?"}},
    {"reference_to_nothing_known", "IPDU = BODY_COMMAND", "IPDU = FRAME", as_readme_shows,
     "nira: door.oil:43: error: object `FRAME' is undefined",
     {"note: the IPDU objects are DOOR_STATUS, BODY_COMMAND"}},
    {"reference_as_number", "IPDU = BODY_COMMAND", "IPDU = 5", as_readme_shows,
     "nira: door.oil:43: error: `NM_LOCK_REQUEST' does not have a parameter `IPDU'",
     {"`IPDU' of NETWORKMESSAGE `NM_LOCK_REQUEST' takes the name of an object of type IPDU"}},
    {"object_twice", "CANNODE body", "CANNODE door", as_readme_shows,
     "nira: door.oil:12: error: redefinition of `door'", {"door.oil:8: note: `door' is first defined here"}},
    // The text around the objects.
    {"own_version_line", "/* A door", "OIL_VERSION = \"2.5\"; /* A door", as_readme_shows,
     "nira: implementation.oil:1: error: syntax error before `OIL_VERSION'",
     {"door.oil:1: note: `OIL_VERSION' is given here already"}},
    {"implementation_not_included", "#include \"implementation.oil\"", "", as_readme_shows,
     "nira: door.oil:4: error: syntax error before `CPU'",
     {"door.oil:4: note: a configuration begins with `#include \"implementation.oil\"'"}},
    {"comment_never_closed", "\tCANNODE body {", "\t/* CANNODE body {", as_readme_shows,
     "nira: door.oil:52: error: unterminated comment", {"door.oil:12: note: the comment starts here"}},
    {"string_never_closed", "BAUDRATE = 500;", "BAUDRATE = 500; } : \"driver", as_readme_shows,
     "nira: door.oil:52: error: unterminated string", {"door.oil:17: note: the string starts here"}},
    {"file_of_own_not_found", "#include \"implementation.oil\"",
     "#include \"implementation.oil\"\n#include \"door_frames.oil\"", as_readme_shows,
     "nira: door.oil:3: error: " + data_dir() + "/door_frames.oil: no such file",
     {"door.oil:3: note: looked for it as door_frames.oil, " + data_dir() + "/door_frames.oil"}},
    // The command line.
    {"module_option_misspelt", "", "", {"-indirectnm_cannmx", "-I", "data"},
     "nira: error: illegal option `-indirectnm_cannmx'",
     {"nira: note: did you mean `-indirectnm_cannm'?", "nira: note: `nira -h' lists every option"}},
    {"output_directory_joined", "", "", {"-indirectnm_canmw", "-I", "data", "-nout"},
     "nira: error: illegal option `-nout'", {"`-n' takes its value as the next word: `-n out'", "`nira -h'"}},
};

class notes_front_end : public ::testing::TestWithParam<edit_case> {};

TEST_P(notes_front_end, the_line_stays_and_its_notes_say_what_to_change) {
  const edit_case& c = GetParam();
  // Made for this row alone, so that files of one case cannot be found by the next. It has to live
  // until expect_explained returns, which gets it as well.
  scoped_temp_dir work;
  expect_explained(c, run_edit(c, work), work, "note: ");
}

// googletest puts this at the end of the test name, as in `/baudrate_not_allowed'. It accepts only
// letters, digits and underscores there, and no name twice in a suite, which binds the first field
// of each row.
std::string name_of(const ::testing::TestParamInfo<edit_case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(edits, notes_front_end, ::testing::ValuesIn(english_cases), name_of);

// The error line prints a word as written, however long; a note quotes a
// short piece of one line of it, and names nothing that does not exist.
TEST(notes_front_end, notes_quote_little_of_hostile_words) {
  // Far beyond the 400 characters a note line may have, so a note that quoted the whole word could
  // not pass the length check below.
  const std::string word(100000, 'Q');
  // The word stands in turn as an object type, an enum value, an attribute name and a reference,
  // and each expected error line repeats all 100000 letters. The notes of the last three list what
  // may stand there instead.
  const edit_case cases[] = {
      {"object_type", "CANDRV driver", word + " driver", as_readme_shows,
       "nira: door.oil:16: error: syntax error before `" + word + "'", {"is not an object type"}},
      {"enum_value", "MESSAGEFORMAT = CANID;", "MESSAGEFORMAT = " + word + ";", as_readme_shows,
       "nira: door.oil:34: error: `" + word + "' is out of range", {"takes one of CANID, DATA"}},
      {"attribute", "BAUDRATE = 500;", word + " = 500;", as_readme_shows,
       "nira: door.oil:17: error: undefined attribute `" + word + "'", {"the attributes of CANDRV"}},
      {"reference", "IPDU = BODY_COMMAND", "IPDU = " + word, as_readme_shows,
       "nira: door.oil:43: error: object `" + word + "' is undefined", {"the IPDU objects are"}},
  };
  for (const edit_case& c : cases) {
    SCOPED_TRACE(c.name);
    scoped_temp_dir work;
    const process_result r = run_edit(c, work);
    expect_explained(c, r, work, "note: ");
    for (const std::string& line : lines_of(r.err)) {
      // The error line holds the whole word and must be left out of the length check. The leading
      // colon and blank match both `nira: door.oil:16: note: ' and `nira: note: '.
      if (line.find(": note: ") == std::string::npos) continue;
      // The limit counts the whole line, with the position and nira's own words, so the quoted
      // piece has to be shorter still.
      EXPECT_LT(line.size(), 400u) << line;
    }
  }
}

// The same notes with -lj, in Japanese (CP932 on the console; UTF-8 here).
std::string cp932(const std::string& utf8) { return vedrin::utf8_to_cp932(utf8); }

TEST(notes_front_end_japanese, notes_are_translated) {
  // Only the translated part goes through cp932; the position in front of it is ASCII and the same
  // in both languages. english_cases makes the same edits of door.oil, so moving a line there
  // means correcting the numbers in both tables.
  const edit_case cases[] = {
      {"baudrate_not_allowed", "BAUDRATE = 500;", "BAUDRATE = 300;", as_readme_shows,
       "nira: door.oil:17: " + cp932("エラー: `300'が範囲を超えています"),
       {"door.oil:17: " + cp932("注記: CANDRV `driver'の`BAUDRATE'には125, 250, 500, 1000のいずれかを指定します")}},
      {"enum_word_misspelt", "MESSAGEFORMAT = CANID;", "MESSAGEFORMAT = CANIDX;", as_readme_shows,
       "nira: door.oil:34: " + cp932("エラー: `CANIDX'が範囲を超えています"),
       {cp932("IPDU `DOOR_STATUS'の`MESSAGEFORMAT'にはCANID, DATAのいずれかを指定します"),
        cp932("`CANID'の誤りではありませんか?")}},
      {"nodeid_left_out", "\t\tNODEID = 1;\n", "", as_readme_shows,
       "nira: door.oil:12: " + cp932("エラー: `body'にパラメータ`NODEID'がありません"),
       {cp932("`NODEID'はCANNODE `body'の必須の属性で、既定値がありません"),
        cp932("CANNODE `body'の`NODEID'には0から255までの値を指定します")}},
      {"semicolon_missing", "USEPOLRCV = TRUE;", "USEPOLRCV = TRUE", as_readme_shows,
       "nira: door.oil:19: " + cp932("エラー: `RCVCANID'の直前で文法エラー"),
       {"door.oil:18: " + cp932("注記: `TRUE'の後には`;'が必要です")}},
      {"no_module_option", "", "", {"-I", "data", "-n", "out"},
       "nira: implementation.oil:6: " + cp932("エラー: `}'の直前で文法エラー"),
       {cp932("モジュールオプションが指定されていないため"), cp932("モジュールオプションは-indirectnm_candrv")}},
      {"include_directory_forgotten", "", "", {"-indirectnm_canmw", "-n", "out"},
       "nira: implementation.oil:5: " +
           cp932("エラー: impl_indirectnm_candrv.oil: そのようなファイルはありません"),
       with_definition_hint({cp932("次の名前で探しました: impl_indirectnm_candrv.oil"),
                             cp932("-Iのディレクトリが指定されていません")},
                            {cp932("モジュールの定義ファイルは-Iのディレクトリから探します")})},
      {"module_option_misspelt", "", "", {"-indirectnm_cannmx"},
       "nira: " + cp932("エラー: 不正なオプション `-indirectnm_cannmx'"),
       {cp932("`-indirectnm_cannm'の誤りではありませんか?"), cp932("`nira -h'ですべてのオプションを表示します")}},
  };
  for (const edit_case& c : cases) {
    SCOPED_TRACE(c.name);
    scoped_temp_dir work;
    // The third argument selects Japanese output. The mark of a note is converted as well, because
    // nira's output holds it as CP932 bytes.
    expect_explained(c, run_edit(c, work, true), work, cp932("注記: "));
  }
}

// The files around the configuration: what the command line names and
// what the configuration includes. Each case is one edit of door.oil plus
// the files, folders and input words it needs; the notes say what the host
// reported, what nira made of the words and what to write instead.
struct file_case {
  using file_list = std::vector<std::pair<std::string, std::string>>;
  // Not explicit, so that the nested braces of the tables turn into a file_case. A row with an
  // edit alone gets no further files and door.oil as its input. The arguments go by position: a
  // row that changes the input word but needs no file still writes `{}' for the files, as
  // input_misspelt does.
  file_case(edit_case e, file_list f = {}, std::vector<std::string> i = {"door.oil"})
      : edit(std::move(e)), files(std::move(f)), inputs(std::move(i)) {}
  edit_case edit;
  file_list files;                  // written beside door.oil
  std::vector<std::string> inputs;  // the words after the options
};

// Lays out the case in work and starts nira there, so relative names in the arguments, the inputs
// and the notes refer to that folder. The command is -lj if asked for, then the options of the
// row, then the input words. The caller owns work and keeps it for the checks that follow.
process_result run_file_case(const file_case& c, const scoped_temp_dir& work, bool japanese) {
  // Written even when the input is another word: input_misspelt passes `door.oli' and expects
  // `door.oil' as the suggestion, which needs the real file beside it.
  write_file(work.file("door.oil"), edited(c.edit));
  for (const auto& file : c.files) write_file(work.file(file.first), file.second);
  // Rows with `-n out' find their folder ready, and input_is_a_folder passes this very folder as
  // its input. `build' is not made, which output_parent_missing relies on.
  std::filesystem::create_directories(work.file("out"));
  std::vector<std::string> args = c.edit.args;
  for (std::string& arg : args) {
    // The tables write the short word `data', but nira runs in the temporary folder, which has no
    // such folder, so the real path is put in. Only a word equal to `data' is replaced, not one
    // that contains it.
    if (arg == "data") arg = data_dir();
  }
  // In front, not at the end: the options of input_taken_by_n end with `-n', which takes the next
  // word as its value and would swallow -lj in place of door.oil.
  if (japanese) args.insert(args.begin(), "-lj");
  // Nothing may come between the options and the inputs. In input_taken_by_n the command ends in
  // `-n door.oil': the file is taken for the folder and no input is left, which is the message
  // that row expects.
  args.insert(args.end(), c.inputs.begin(), c.inputs.end());
  return run_nira(args, work.path());
}

const std::string frames_include = "#include \"implementation.oil\"\n#include \"frames.oil\"";
const std::vector<std::pair<std::string, std::string>> files_including_each_other = {
    {"frames.oil", "#include \"seat.oil\"\n"}, {"seat.oil", "/* seat frames */\n#include \"frames.oil\"\n"}};

const file_case file_cases[] = {
    // Includes.
    {{"include_not_found", "#include \"implementation.oil\"",
      "#include \"implementation.oil\"\n#include \"bcm_frames.oil\"", as_readme_shows,
      "nira: door.oil:3: error: " + data_dir() + "/bcm_frames.oil: no such file",
      {"door.oil:3: note: the #include names `bcm_frames.oil'; the folders searched are ., " + data_dir()}}},
    {{"includes_in_a_loop", "#include \"implementation.oil\"", frames_include, as_readme_shows,
      "nira: fatal error: too much nesting level for #include files",
      {"frames.oil:1: note: `frames.oil' includes `seat.oil' here",
       "seat.oil:2: note: `seat.oil' includes `frames.oil' here",
       "seat.oil:2: note: `frames.oil' is being read already: the includes form a loop"}},
     files_including_each_other},
    {{"empty_input", "", "", as_readme_shows, "nira: error: syntax error before `EOF'",
      {"nira: note: `empty.oil' is empty: it holds nothing but blank lines and comments",
       "a configuration begins with `#include \"implementation.oil\"'"}},
     {{"empty.oil", "\n/* to be written */\n"}},
     {"empty.oil"}},
    // The input file and the output folder.
    {{"input_misspelt", "", "", as_readme_shows, "nira: error: cannot open file `door.oli'",
      {"nira: note: there is no such file", "nira: note: did you mean `door.oil'?"}},
     {},
     {"door.oli"}},
    {{"input_is_a_folder", "", "", as_readme_shows, "nira: error: cannot open file `out'",
      {"nira: note: `out' is a folder, not a file"}},
     {},
     {"out"}},
    {{"output_parent_missing", "", "", {"-indirectnm_canmw", "-I", "data", "-n", "build/gen"},
      "nira: error: cannot make directory `build/gen'",
      {"nira: note: `build' does not exist: -n makes only the last folder of its path"}}},
    {{"output_is_a_file", "", "", {"-indirectnm_canmw", "-I", "data", "-n", "out.txt"},
      "nira: error: out.txt is not directory",
      {"nira: note: `out.txt' is a file, not a folder",
       "nira: note: -n names the folder the generated files are written into"}},
     {{"out.txt", "notes\n"}}},
    // The command line.
    {{"input_taken_by_n", "", "", {"-indirectnm_canmw", "-I", "data", "-n"}, "nira: no input file",
      {"nira: note: `-n' took `door.oil' as its folder; the input file comes last: `-n <folder> door.oil'"}}},
    {{"two_input_files", "", "", as_readme_shows, "nira: too many input files",
      {"nira: note: the words taken for input files are door.oil, seat.oil; nira reads one file, which "
       "may #include the others"}},
     {{"seat.oil", "/* seat */\n"}},
     {"door.oil", "seat.oil"}},
    // The modules.
    {{"object_of_a_module_not_chosen", "", "", {"-indirectnm_candrv", "-indirectnm_cancom", "-I", "data", "-n", "out"},
      "nira: door.oil:21: error: object type `CANNM' is not defined in IMPLEMENTATION",
      {"door.oil:21: note: object type `CANNM' comes with -indirectnm_cannm, -indirectnm_canmw"}}},
};

class notes_around_the_configuration : public ::testing::TestWithParam<file_case> {};

TEST_P(notes_around_the_configuration, say_what_the_host_reported_and_what_to_write) {
  const file_case& c = GetParam();
  scoped_temp_dir work;
  expect_explained(c.edit, run_file_case(c, work, false), work, "note: ");
}

// file_case has no name of its own, so the test name comes from its edit, under the same
// googletest rules as in name_of. The prefix `edits' can be used again because the fixture
// differs.
INSTANTIATE_TEST_SUITE_P(edits, notes_around_the_configuration, ::testing::ValuesIn(file_cases),
                         [](const ::testing::TestParamInfo<file_case>& info) { return std::string(info.param.edit.name); });

TEST(notes_around_the_configuration_japanese, notes_are_translated) {
  // Built inside the test, so the conversions to CP932 run with the test and not while the program
  // starts. Sharing frames_include and files_including_each_other with file_cases keeps the loop
  // and its line numbers the same in both languages.
  const file_case cases[] = {
      {{"includes_in_a_loop", "#include \"implementation.oil\"", frames_include, as_readme_shows,
        "nira: " + cp932("致命的エラー: #includeファイルの入れ子レベルが深すぎます"),
        {"frames.oil:1: " + cp932("注記: `frames.oil'はここで`seat.oil'をインクルードしています"),
         "seat.oil:2: " + cp932("注記: `frames.oil'はすでに読み込み中です。インクルードがループしています")}},
       files_including_each_other},
      {{"input_misspelt", "", "", as_readme_shows, "nira: " + cp932("エラー: ファイル`door.oli'が開けません"),
        {cp932("注記: そのようなファイルはありません"), cp932("`door.oil'の誤りではありませんか?")}},
       {},
       {"door.oli"}},
      {{"output_parent_missing", "", "", {"-indirectnm_canmw", "-I", "data", "-n", "build/gen"},
        "nira: " + cp932("エラー: ディレクトリ`build/gen'を作成できません"),
        {cp932("注記: `build'がありません。-nが作るのはパスの最後のフォルダだけです")}}},
      {{"input_taken_by_n", "", "", {"-indirectnm_canmw", "-I", "data", "-n"},
        "nira: " + cp932("入力ファイルが指定されていません"),
        {cp932("注記: `-n'が`door.oil'をフォルダとして受け取りました")}}},
      {{"two_input_files", "", "", as_readme_shows, "nira: " + cp932("入力ファイルが多すぎます"),
        {cp932("注記: 入力ファイルとみなした語はdoor.oil, seat.oilです")}},
       {{"seat.oil", "/* seat */\n"}},
       {"door.oil", "seat.oil"}},
      {{"object_of_a_module_not_chosen", "", "", {"-indirectnm_candrv", "-indirectnm_cancom", "-I", "data", "-n", "out"},
        "nira: door.oil:21: " + cp932("エラー: オブジェクト型`CANNM'がIMPLEMENTATIONで定義されていません"),
        {cp932("注記: オブジェクト型`CANNM'は-indirectnm_cannm, -indirectnm_canmwで定義されます")}}},
  };
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.edit.name);
    scoped_temp_dir work;
    expect_explained(c.edit, run_file_case(c, work, true), work, cp932("注記: "));
  }
}

}  // namespace
}  // namespace nira_test
