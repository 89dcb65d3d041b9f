// The checks after parsing, seen through whole runs that stop in them: each
// message, the order in which they fire, and when implementation.oil is
// written. Only runs that stop before any input text is read are here, so
// nothing depends on the later stages.
#include "nira/command_line.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nira/run_fixture.h"
#include "support/host_names.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_context.h"

namespace nira_test {
namespace {

class command_line_test : public run_fixture {
 protected:
  // The command-line step alone over `args` (after argv[0] "nira"), into a
  // context of the caller's; an error ends only the step.
  void check(const std::vector<std::string>& args, vedrin::run_context& context) {
    std::vector<const char*> argv{"nira"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    context.options = vedrin::cmdline::parse(context.diagnostics, nira::recognised_option_words(),
                                             static_cast<int>(argv.size()), argv.data());
    std::string input_file;
    try {
      nira::check_options(context, input_file);
    } catch (const vedrin::reporter::terminator&) {
    }
  }
};

// One row is one complete run; diagnostics is the whole expected text, not a fragment of it.
struct check_case {
  const char* name;
  std::vector<std::string> args;
  std::string diagnostics;  // Japanese parts as UTF-8, converted below
  // True just for the rows that pass the option and input-count checks and then fail to open a
  // template or input file.
  bool implementation_written;
};

// Expected Japanese text has to be in code page 932, because it is compared byte for byte with
// what the run reports. ASCII characters inside the string come through unchanged.
std::string japanese(const std::string& utf8) { return vedrin::utf8_to_cp932(utf8); }

TEST_F(command_line_test, each_check_reports_in_order_and_ends_with_status_1) {
  const check_case cases[] = {
      {"nothing", {}, "nira: no input file\n", false},
      {"value_taken_by_earlier_option",
       {"-debug", "-n", "x.oil"},
       "nira: no input file\n"
       "nira: note: `-n' took `x.oil' as its folder; the input file comes last: `-n <folder> x.oil'\n",
       false},
      {"odep_without_template",
       {"-odep=dep.c", "a.oil", "b.oil", "-x"},
       "nira: error: Please specify the template file by '-template' option when you use '-odep' option\n",
       false},
      {"odep_is_found_by_bare_key_only_with_equals",
       {"-odep", "a.oil"},
       "nira: error: illegal option `-odep'\n"
       "nira: note: did you mean `-odep='?\n" "nira: note: `nira -h' lists every option\n",
       false},
      {"no_input_before_illegal_option", {"-n", "out"}, "nira: no input file\n", false},
      {"joined_include_directory_is_no_input", {"-Idir"}, "nira: no input file\n", false},
      {"unknown_lint_switch",
       {"-Wno-such-warning", "a.oil"},
       "nira: error: illegal option `-Wno-such-warning'\n" "nira: note: `nira -h' lists every option\n",
       false},
      {"bare_w_is_illegal", {"-W", "a.oil"}, "nira: error: illegal option `-W'\n" "nira: note: `nira -h' lists every option\n", false},
      // A one-letter option is close to every short one: no suggestion.
      {"first_illegal_word_is_named",
       {"a.oil", "-x", "-y"},
       "nira: error: illegal option `-x'\n" "nira: note: `nira -h' lists every option\n",
       false},
      {"illegal_option_before_too_many",
       {"a.oil", "b.oil", "-ljx"},
       "nira: error: illegal option `-ljx'\n"
       "nira: note: did you mean `-lj'?\n" "nira: note: `nira -h' lists every option\n",
       false},
      {"too_many",
       {"a.oil", "b.oil"},
       "nira: too many input files\n"
       "nira: note: the words taken for input files are a.oil, b.oil; nira reads one file, which may "
       "#include the others\n",
       false},
      {"missing_value", {"a.oil", "-cfg="}, "nira: error: argument to `-cfg=' is missing\n", false},
      // The value is missing while parsing, before the language is chosen.
      {"missing_value_is_english", {"-lj", "-n"}, "nira: error: argument to `-n' is missing\n", false},
      {"english_is_default", {"-le", "--english"}, "nira: no input file\n", false},
      {"japanese_no_input", {"--japanese"}, "nira: " + japanese("入力ファイルが指定されていません") + "\n", false},
      {"japanese_too_many",
       {"-lj", "a", "b"},
       "nira: " + japanese("入力ファイルが多すぎます") + "\n" + "nira: " +
           japanese("注記: 入力ファイルとみなした語はa, bです。niraが読むファイルは1つで、ほかのファイルはその中で"
                    "#includeできます") +
           "\n",
       false},
      {"japanese_illegal",
       {"-x", "-lj"},
       "nira: " + japanese("エラー: 不正なオプション `-x'") + "\n" + "nira: " +
           japanese("注記: `nira -h'ですべてのオプションを表示します") + "\n",
       false},
      {"japanese_odep",
       {"-lj", "-odep=x", "a"},
       "nira: " +
           japanese("エラー: '-odep'オプションを使用する際は、'-template' "
                    "オプションで依存部出力ファイル名を指定してください") +
           "\n",
       false},
      {"missing_template", {"-template=none.tf", "a.oil"}, "nira: error: cannot open file `none.tf'\n"
       "nira: note: there is no such file\n", true},
      {"template_name_without_leading_blanks",
       {"-template=", "  none.tf", "-odep=d", "a.oil"},
       "nira: error: cannot open file `none.tf'\n"
       "nira: note: there is no such file\n",
       true},
      {"empty_template_name", {"-template=", "", "a.oil"}, "nira: error: cannot open file `'\n"
       "nira: note: there is no such file\n", true},
      {"empty_input_name", {""}, "nira: error: cannot open file `'\n"
       "nira: note: there is no such file\n", true},
      {"japanese_missing_template",
       {"-lj", "-template=none.tf", "a.oil"},
       "nira: " + japanese("エラー: ファイル`none.tf'が開けません") + "\n" + "nira: " +
           japanese("注記: そのようなファイルはありません") + "\n",
       true},
  };
  for (const check_case& c : cases) {
    SCOPED_TRACE(c.name);
    remove("implementation.oil");
    EXPECT_EQ(1, run(c.args));
    EXPECT_EQ(c.diagnostics, diagnostics());
    EXPECT_EQ(c.implementation_written, exists("implementation.oil"));
  }
}

// "-nout" is -n with its folder joined on: the note shows the folder as
// diagnostics show names (by its characters in CP932), a piece of it
// where it is long or holds a line end, never half a character, and ends
// such a piece in "..." so that it is not taken for the whole word.
TEST_F(command_line_test, a_joined_folder_is_quoted_in_its_note_as_a_name_and_marked_where_cut) {
  const std::string hiragana_a = "\x82\xa0";  // あ in CP932
  std::string forty_a, thirty_two_a;
  for (int i = 0; i < 40; ++i) forty_a += "\u3042";
  for (int i = 0; i < 32; ++i) thirty_two_a += hiragana_a;
  const struct {
    const char* what;
    std::string word;
    std::string quoted;
  } cases[] = {
      {"short", "-nout", "out"},
      {"long", "-n" + std::string(70, 'a'), std::string(64, 'a') + "..."},
      {"a line end", "-nfoo\nbar", "foo..."},
      {"Japanese", "-n" + host_name_of_utf8(forty_a), thirty_two_a + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(1, run({c.word, "a.oil"}));
    const std::string lines = diagnostics();
    const std::size_t note = lines.find("nira: note: ");
    ASSERT_NE(std::string::npos, note) << lines;
    EXPECT_EQ("nira: note: `-n' takes its value as the next word: `-n " + c.quoted + "'",
              lines.substr(note, lines.find('\n', note) - note));
  }
}

TEST_F(command_line_test, help_ends_the_run_before_any_input_check) {
  // The last command line also has two inputs, an unknown option and -odep= without a template,
  // any of which would be an error if -h did not win.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-h"}, {"--help"}, {"a.oil", "b.oil", "-x", "-h", "-odep=x"}}) {
    EXPECT_EQ(1, run(args));
    // Position 0 means that the text starts with the usage line, with no error message ahead of
    // it.
    EXPECT_EQ(0u, diagnostics().find("Usage: nira [options] file\n"));
    EXPECT_FALSE(exists("implementation.oil"));
  }
}

// Scripts read the version from standard output and expect success; the
// rest of the command line is not looked at, as with --help.
TEST_F(command_line_test, version_prints_program_and_project_version_and_succeeds) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"a.oil", "b.oil", "-x", "--version"}}) {
    // Capture has to start before the run and be ended by GetCapturedStdout in the same pass,
    // since googletest allows one active capture of a stream at a time.
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, run(args));
    EXPECT_EQ(std::string("nira ") + NIRA_VERSION + "\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ("", diagnostics());
    EXPECT_FALSE(exists("implementation.oil"));
  }
}

TEST_F(command_line_test, lint_switches_apply_in_command_line_order) {
  const std::vector<std::string>& names = vedrin::lint_names();
  if (names.empty()) GTEST_SKIP() << "no lint warning defined yet";
  const std::string name = names.front();
  {
    vedrin::run_context context(stream());
    check({"-Wno-" + name, "-Werror", "-Wno-error", "-W" + name, "-Wno-" + name, "-Werror", "a.oil", "b.oil"},
          context);
    EXPECT_FALSE(vedrin::lint_enabled(context.lint, name));
    EXPECT_TRUE(context.lint.as_errors);
  }
  vedrin::run_context context(stream());
  check({"-Wno-" + name, "-W" + name, "a.oil", "b.oil"}, context);
  EXPECT_TRUE(vedrin::lint_enabled(context.lint, name));
  EXPECT_FALSE(context.lint.as_errors);
}

// A directory where implementation.oil goes is no file any run could read
// back: refused before anything is written, before the template is read.
TEST_F(command_line_test, a_directory_in_place_of_implementation_oil_is_refused) {
  std::filesystem::create_directory(work_.file("implementation.oil"));
  EXPECT_EQ(1, run({"-template=none.tf", "a.oil"}));
  EXPECT_EQ("nira: error: cannot create file `implementation.oil'\n"
            "nira: note: `implementation.oil' is a directory: a generated file takes the place of a regular file "
            "or of a symbolic link to one only\n",
            diagnostics());
}

TEST_F(command_line_test, readable_template_lets_the_run_go_on) {
  write_file(work_.file("t.tf"), "any\ntext\n");
  // Status and other messages are left unchecked because they depend on what happens to a.oil; the
  // test asks only that the template is not complained about.
  run({"-template=t.tf", "-odep=dep.c", "a.oil"});
  EXPECT_EQ(std::string::npos, diagnostics().find("t.tf")) << diagnostics();
}

TEST_F(command_line_test, include_directories_and_shift_jis_reach_the_front_end) {
  vedrin::run_context context(stream());
  check({"-I", "d1", "-sjis", "-Id2", "-I", "d3", "-h"}, context);
  EXPECT_EQ((std::vector<std::string>{"d1", "d2", "d3"}), context.front_end.include_directories);
  EXPECT_TRUE(context.front_end.shift_jis);
}

// A second run in the same process starts from a fresh state: the language
// of the first run is gone.
TEST_F(command_line_test, second_run_starts_fresh) {
  run({"-lj", "-I", "d1", "-sjis", "a", "b"});
  EXPECT_EQ(1, run({"-I", "d2", "a", "b"}));
  EXPECT_EQ("nira: too many input files\n"
            "nira: note: the words taken for input files are a, b; nira reads one file, which may #include "
            "the others\n",
            diagnostics());
}

TEST(recognised_option_words, program_words_then_module_words) {
  // The comparison is exact, down to the two blanks after -odep=, where the program's own words
  // end and the module words begin.
  EXPECT_EQ(
      "-h --help --version -lj --japanese -le --english -I+ -W* -cfg= -id= -cpu= -tool= -ovec= -sjis -n: "
      "-debug -os= -osinc= -withoutinfo -template= -odep=  -indirectnm_candrv "
      "-indirectnm_canmw -indirectnm_cancom -dbc -layout -indirectnm_cannm",
      nira::recognised_option_words());
}

TEST(invocation_text, program_name_loses_its_directory) {
  // Either kind of slash ends the directory, whichever comes last: both a\b/c and a/b\c become c.
  // Arguments are joined with single blanks and no quoting, so an empty one leaves two blanks in a
  // row, and a name ending in a slash leaves an empty program name before the first blank.
  const struct {
    std::vector<const char*> argv;
    const char* text;
  } cases[] = {
      {{"C:\\tools\\nira.exe", "-n", "out", "sample.oil"}, "nira.exe -n out sample.oil"},
      {{"/usr/local/bin/nira", "-I", "a b", "x.oil"}, "nira -I a b x.oil"},
      {{"a\\b/c", "x"}, "c x"},
      {{"a/b\\c"}, "c"},
      {{"nira"}, "nira"},
      {{"tools/", "-debug"}, " -debug"},
      {{"nira", "", "x"}, "nira  x"},
  };
  for (const auto& c : cases) {
    // The vector has no null pointer at its end, unlike the argv of main, so the function must go
    // by the count.
    EXPECT_EQ(c.text, nira::invocation_text(static_cast<int>(c.argv.size()), c.argv.data()));
  }
  // With a count of zero there is no program name to read, and the null argv must not be
  // dereferenced.
  EXPECT_EQ("", nira::invocation_text(0, nullptr));
}

}  // namespace
}  // namespace nira_test
