// The option parser: which arguments each kind of option word consumes, in
// which order, what is left as input words, and the lookups.
#include "vedrin/cmdline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/oil_tokens.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace cmdline {
namespace {

// The program's own words plus the modules' words, as the driver builds them.
const char option_words_text[] =
    "-h --help --version -lj --japanese -le --english -I+ -W* -cfg= -id= -cpu= -tool= -ovec= -sjis -n: "
    "-debug -os= -osinc= -withoutinfo -template= -odep=  -indirectnm_candrv "
    "-indirectnm_canmw -indirectnm_cancom -indirectnm_cannm";

using entry_list = std::vector<std::pair<std::string, std::string>>;
using word_list = std::vector<std::string>;

// Google Test builds a new fixture for each test, so the captured text starts empty in each one. A
// loop over cases inside a single test shares the stream and has to empty it itself.
class cmdline_test : public ::testing::Test {
 protected:
  // Forwards to the static overload with the fixture's English diagnostics. Most tests use the
  // full word list and pass their own spec only when the spec itself is under test.
  option_array parse_words(const word_list& words, const std::string& spec = option_words_text) {
    return parse_words(words, spec, english_);
  }
  // Static because the caller supplies the diagnostics, which lets the Japanese case pass its own.
  // argv borrows pointers from `words`, so the list must live through the call. The tests read the
  // result after that list is gone, so they rely on the result owning its strings.
  static option_array parse_words(const word_list& words, const std::string& spec,
                                  const run_diagnostics& diagnostics) {
    // The program name fills argv[0], which is expected in no result; {"-n", "out"} is thus parsed
    // with a count of 3.
    std::vector<const char*> argv{"nira"};
    for (const std::string& w : words) argv.push_back(w.c_str());
    return parse(diagnostics, spec, static_cast<int>(argv.size()), argv.data());
  }

  // Copies the entries in the order the container yields them, so that order is compared along
  // with the content.
  static entry_list entries(const option_array& options) {
    return entry_list(options.entries().begin(), options.entries().end());
  }

  std::ostringstream diagnostics_;
  // Declared after diagnostics_ because members are initialised in declaration order and this one
  // is built on the stream.
  const run_diagnostics english_{diagnostics_};
};

// Keys are written as in the spec, suffix included, not as typed: `-n out` is expected as {"-n:",
// "out"}.
struct consumption_case {
  const char* name;
  word_list arguments;
  entry_list entries;  // in key order, equal keys in command-line order
  word_list inputs;
};

// The last character of a spec word sets its kind. `:` takes the next argument only, `=` an
// attached value or else the next argument, `+` a joined value or else the next argument, and `*`
// a joined, non-empty value only. A word without a suffix must match exactly.
TEST_F(cmdline_test, consumes_arguments_by_option_kind_and_word_order) {
  // Expected entries are sorted by key: in leading_space_of_values `-template=` is typed first but
  // listed last, after `-n:` and `-os=`. Equal keys stay as typed, as with dir2, dir1, dir3.
  const consumption_case cases[] = {
      {"flag", {"-debug", "a.oil"}, {{"-debug", ""}}, {"a.oil"}},
      {"flag_needs_exact_word", {"-ljx", "-debugging", "a.oil"}, {}, {"-ljx", "-debugging", "a.oil"}},
      {"colon_value_in_next_argument", {"-n", "out", "a.oil"}, {{"-n:", "out"}}, {"a.oil"}},
      {"colon_value_attached_is_left", {"-nout", "a.oil"}, {}, {"-nout", "a.oil"}},
      {"include_directory_joined_or_next",
       {"-Ifoo", "-I", "bar", "-I../x", "a.oil"},
       {{"-I+", "foo"}, {"-I+", "bar"}, {"-I+", "../x"}},
       {"a.oil"}},
      {"include_directory_joined_value_may_begin_with_dash", {"-I-n", "a.oil"}, {{"-I+", "-n"}}, {"a.oil"}},
      {"joined_only_values_keep_order",
       {"-Wno-a", "-Werror", "-W", "-Wb", "a.oil"},
       {{"-W*", "no-a"}, {"-W*", "error"}, {"-W*", "b"}},
       {"-W", "a.oil"}},
      {"joined_only_never_takes_the_next_argument", {"-W", "error"}, {}, {"-W", "error"}},
      {"colon_value_may_begin_with_dash", {"-n", "-debug", "a.oil"}, {{"-n:", "-debug"}}, {"a.oil"}},
      {"equals_value_attached", {"-cfg=out.c", "a.oil"}, {{"-cfg=", "out.c"}}, {"a.oil"}},
      {"equals_value_in_next_argument", {"-cfg=", "out.c", "a.oil"}, {{"-cfg=", "out.c"}}, {"a.oil"}},
      {"equals_prefix_of_longer_word_is_not_taken", {"-cfgx", "a.oil"}, {}, {"-cfgx", "a.oil"}},
      {"repeated_option_keeps_order",
       {"-I", "dir2", "a.oil", "-I", "dir1", "-I", "dir3"},
       {{"-I+", "dir2"}, {"-I+", "dir1"}, {"-I+", "dir3"}},
       {"a.oil"}},
      {"earlier_word_takes_value_first", {"-debug", "-n", "x.oil"}, {{"-debug", ""}, {"-n:", "x.oil"}}, {}},
      {"earlier_word_value_hides_later_word", {"-I", "-n", "a.oil"}, {{"-I+", "-n"}}, {"a.oil"}},
      {"leading_space_of_values_is_skipped",
       {"-template=  \tt.tf", "-n", " out", "-os=", "\nECC1", "a.oil"},
       {{"-n:", "out"}, {"-os=", "ECC1"}, {"-template=", "t.tf"}},
       {"a.oil"}},
      {"space_only_value_is_empty", {"-os=   ", "a.oil"}, {{"-os=", ""}}, {"a.oil"}},
      {"input_words_keep_their_order", {"b.oil", "-sjis", "", "a.oil"}, {{"-sjis", ""}}, {"b.oil", "", "a.oil"}},
      {"unknown_words_stay", {"-x", "--help=1", "a.oil"}, {}, {"-x", "--help=1", "a.oil"}},
      {"module_words", {"-indirectnm_canmw", "-indirectnm_cannm", "a"},
       {{"-indirectnm_canmw", ""}, {"-indirectnm_cannm", ""}}, {"a"}},
      {"no_arguments", {}, {}, {}},
  };
  for (const consumption_case& c : cases) {
    SCOPED_TRACE(c.name);
    option_array options = parse_words(c.arguments);
    EXPECT_EQ(c.entries, entries(options));
    EXPECT_EQ(c.inputs, options.input_files());
  }
}

// The spec lists `n:` and `x` without a dash. If `n:` counted as an option it would take "x" as
// its value; instead both words stay inputs.
TEST_F(cmdline_test, words_not_beginning_with_dash_are_not_options) {
  option_array options = parse_words({"n", "x", "-debug"}, "n: x -debug");
  EXPECT_EQ((entry_list{{"-debug", ""}}), entries(options));
  EXPECT_EQ((word_list{"n", "x"}), options.input_files());
}

// The message drops the `:` and `+` suffixes but keeps `=`, so `-I+` is reported as `-I' and
// `-cfg=` as it stands.
TEST_F(cmdline_test, value_option_at_the_end_reports_the_match_text) {
  const std::pair<word_list, const char*> cases[] = {
      {{"a.oil", "-cfg="}, "nira: error: argument to `-cfg=' is missing\n"},
      {{"a.oil", "-I"}, "nira: error: argument to `-I' is missing\n"},
      {{"-n"}, "nira: error: argument to `-n' is missing\n"},
      // "-I" takes "-n" as its value, so "-n" is never seen as an option.
      {{"-n", "-I"}, "nira: error: argument to `-I' is missing\n"},
  };
  for (const auto& c : cases) {
    // Without this the second case would be compared with its own message appended to the first
    // one's.
    diagnostics_.str("");
    EXPECT_THROW(parse_words(c.first), reporter::terminator);
    EXPECT_EQ(c.second, diagnostics_.str());
  }
}

TEST_F(cmdline_test, missing_argument_message_is_translated) {
  // english_ is const and cannot switch language, so a second object writes to the same stream.
  run_diagnostics japanese(diagnostics_);
  japanese.select_japanese();
  EXPECT_THROW(parse_words({"-n"}, option_words_text, japanese), reporter::terminator);
  EXPECT_EQ(std::string("nira: ") + cp932("エラー: ") + cp932("-nの引数がありません") + "\n",
            diagnostics_.str());
}

TEST_F(cmdline_test, odd_argument_lists_do_not_crash) {
  const std::string long_word(100000, 'x');
  // Only the `-cfg=` word is consumed. A lone dash, a lone equals sign, an empty word and an
  // unknown word of 100001 characters all remain inputs.
  option_array options = parse_words({"", long_word, "-" + long_word, "-cfg=" + long_word, "-", "="});
  EXPECT_EQ((word_list{"", long_word, "-" + long_word, "-", "="}), options.input_files());
  std::string value;
  ASSERT_TRUE(options.get("-cfg", value));
  EXPECT_EQ(long_word, value);

  // With a count of 2 the null pointer is an argument and is expected as an empty input word. With
  // a count of 1, further down, it lies outside the arguments.
  const char* null_argument[] = {"nira", nullptr};
  EXPECT_EQ(
      (word_list{""}),
      parse(english_, option_words_text, 2, null_argument).input_files());
  EXPECT_TRUE(
      parse(english_, option_words_text, 0, nullptr).input_files().empty());
  EXPECT_TRUE(parse(english_, "", 1, null_argument).entries().empty());
}

// A key that carries a suffix matches that form alone: `-n:` is found but `-n=` is not, although
// the bare `-n` is.
TEST_F(cmdline_test, bare_key_finds_colon_then_equals_form) {
  option_array options = parse_words({"-n", "out", "-odep=x", "-os=A", "-I", "d1", "-I", "d2", "-debug", "a"});
  struct {
    const char* key;
    bool found;
    const char* first;
  } cases[] = {
      {"-n", true, "out"},     {"-n:", true, "out"},   {"-n=", false, ""},
      {"-odep", true, "x"},    {"-odep=", true, "x"},  {"-odep:", false, ""},
      {"-os", true, "A"},      {"-I", true, "d1"},     {"-debug", true, ""},
      {"-debug:", false, ""},  {"", false, ""},        {"-", false, ""},
      {"-template=", false, ""}, {"-template", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.found, options.has(c.key));
    // The sentinel separates a flag that was given, whose value is empty, from an absent option,
    // for which get() must leave the string alone.
    std::string value = "untouched";
    EXPECT_EQ(c.found, options.get(c.key, value));
    EXPECT_EQ(c.found ? c.first : "untouched", value);
  }
}

TEST_F(cmdline_test, colon_form_wins_over_equals_form) {
  // The equals form comes first both in the spec and on the command line, so the colon form can
  // win by neither order.
  option_array options = parse_words({"-x=", "eq", "-x", "colon", "a"}, "-x= -x:");
  std::string value;
  ASSERT_TRUE(options.get("-x", value));
  EXPECT_EQ("colon", value);
}

TEST_F(cmdline_test, get_all_replaces_the_list_with_every_value_in_order) {
  option_array options = parse_words({"-I", "dir1", "a", "-I", "dir2"});
  // A successful lookup must drop this old element rather than append to it; the failed lookup
  // below must keep its list as it was.
  std::vector<std::string> values{"stale"};
  ASSERT_TRUE(options.get_all("-I", values));
  EXPECT_EQ((word_list{"dir1", "dir2"}), values);

  values = {"kept"};
  EXPECT_FALSE(options.get_all("-n", values));
  EXPECT_EQ((word_list{"kept"}), values);
}

}  // namespace
}  // namespace cmdline
}  // namespace vedrin
