// The diagnostic line format and the stop by terminator.
#include "vedrin/reporter.h"

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <stdexcept>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace {

// One action and what must come of it: whether it ended the run, and the complete output, which
// may be several lines or none.
struct line_case {
  const char* name;
  std::function<void()> report;
  bool stops;
  const char* line;
};

// Holds the stream that the diagnostics under test write to, and check(), which the tables share.
class reporter_test : public ::testing::Test {
 protected:
  // Runs one case: whether it ended the run, and its lines.
  void check(const line_case& c) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, since the comparison below takes the whole stream.
    out_.str("");
    bool stopped = false;
    try {
      // Only the terminator is caught. Any other exception leaves check() and fails the test,
      // which is how the table proves that a failure inside notes does not get out.
      c.report();
    } catch (const reporter::terminator&) {
      stopped = true;
    }
    EXPECT_EQ(c.stops, stopped);
    EXPECT_EQ(c.line, out_.str());
  }

  std::ostringstream out_;
  // Built from out_, so it must stay declared after it.
  const run_diagnostics english_{out_};
};


// Warnings and notes return to the caller, while errors and fatal errors throw the terminator
// after writing their line. The *_at functions leave out file and line together when the line is 0
// or negative: position cfg/a.oil with line -3 gives just "nira: error: ...".
TEST_F(reporter_test, writes_one_line_per_diagnostic_and_stops_on_errors) {
  const source_position at("cfg/a.oil", 12);
  const source_position nowhere("cfg/a.oil", 0);
  const source_position before_start("cfg/a.oil", -3);
  const message_format text("bad `x'");
  // The lambdas capture by reference; that holds because the loop below runs them while these
  // locals still exist.
  const line_case cases[] = {
      {"warning", [&] { reporter(english_).warning(text); }, false, "nira: warning: bad `x'\n"},
      {"warning_at_line", [&] { reporter(english_).warning("a.oil", 3, text); }, false,
       "nira: a.oil:3: warning: bad `x'\n"},
      {"error", [&] { reporter(english_).error(text); }, true, "nira: error: bad `x'\n"},
      {"error_at_line", [&] { reporter(english_).error("a.oil", 3, text); }, true,
       "nira: a.oil:3: error: bad `x'\n"},
      {"fatal", [&] { reporter(english_).fatal(text); }, true, "nira: fatal error: bad `x'\n"},
      {"fatal_at_line", [&] { reporter(english_).fatal("a.oil", 7, text); }, true,
       "nira: a.oil:7: fatal error: bad `x'\n"},
      {"fatal_plain", [&] { reporter(english_).fatal_plain(text); }, true, "nira: bad `x'\n"},
      {"error_at_position", [&] { error_at(english_, at, text); }, true,
       "nira: cfg/a.oil:12: error: bad `x'\n"},
      {"error_at_line_0", [&] { error_at(english_, nowhere, text); }, true,
       "nira: error: bad `x'\n"},
      {"error_at_negative_line", [&] { error_at(english_, before_start, text); }, true,
       "nira: error: bad `x'\n"},
      {"warning_at_position", [&] { warning_at(english_, at, text); }, false,
       "nira: cfg/a.oil:12: warning: bad `x'\n"},
      {"warning_at_line_0", [&] { warning_at(english_, nowhere, text); }, false,
       "nira: warning: bad `x'\n"},
      {"fatal_at_line_0", [&] { fatal_at(english_, nowhere, text); }, true,
       "nira: fatal error: bad `x'\n"},
      {"note", [&] { reporter(english_).note(text); }, false, "nira: note: bad `x'\n"},
      {"note_at_position", [&] { note_at(english_, at, text); }, false,
       "nira: cfg/a.oil:12: note: bad `x'\n"},
      {"note_at_line_0", [&] { note_at(english_, nowhere, text); }, false, "nira: note: bad `x'\n"},
  };
  for (const line_case& c : cases) check(c);
}

// Notes come right after the line they explain and before the run ends;
// whatever fails while writing them is dropped, so an explanation can
// never turn into a second error or a crash.
TEST_F(reporter_test, notes_follow_their_diagnostic_and_never_raise) {
  // Two different files, so the output shows that a note carries its own position and not that of
  // the diagnostic it explains.
  const source_position at("a.oil", 3);
  const source_position declared("b.oil", 9);
  const message_format text("bad");
  const line_case cases[] = {
      {"error_with_notes",
       [&] {
         // The notes are passed as a callback because error_at() does not return: they have to be
         // written between its line and the throw.
         error_at(english_, at, text, [&] {
           note_at(english_, declared, message_format("declared here"));
           reporter(english_).note(message_format("try this"));
         });
       },
       true,
       "nira: a.oil:3: error: bad\nnira: b.oil:9: note: declared here\nnira: note: try this\n"},
      {"warning_with_notes",
       [&] {
         warning_at(english_, at, text, [&] { note_at(english_, declared, message_format("n")); });
       },
       false, "nira: a.oil:3: warning: bad\nnira: b.oil:9: note: n\n"},
      {"notes_that_raise_an_error_are_cut_short",
       [&] {
         // The inner error writes its line and then ends the notes by its own terminator. Anything
         // after it in the callback would be lost, and the run still stops.
         error_at(english_, at, text, [&] {
           note_at(english_, declared, message_format("first"));
           reporter(english_).error(message_format("second"));
         });
       },
       true, "nira: a.oil:3: error: bad\nnira: b.oil:9: note: first\nnira: error: second\n"},
      {"notes_that_throw_are_dropped",
       [&] { error_at(english_, at, text, [] { throw std::runtime_error("x"); }); }, true,
       "nira: a.oil:3: error: bad\n"},
      {"no_notes", [&] { error_at(english_, at, text, std::function<void()>()); }, true,
       "nira: a.oil:3: error: bad\n"},
      {"with_notes_explains_an_error_raised_inside",
       [&] {
         // Adds a note to an error raised somewhere inside the first callable, without that code
         // knowing about it.
         with_notes([&] { error_at(english_, at, text); },
                    [&] { note_at(english_, declared, message_format("outer")); });
       },
       true, "nira: a.oil:3: error: bad\nnira: b.oil:9: note: outer\n"},
      {"nested_scopes_explain_innermost_first",
       [&] {
         // As the terminator passes outward, each scope writes its notes in turn, so the one
         // nearest to the error speaks first.
         with_notes(
             [&] {
               with_notes([&] { error_at(english_, at, text); },
                          [&] { reporter(english_).note(message_format("inner")); });
             },
             [&] { reporter(english_).note(message_format("outer")); });
       },
       true, "nira: a.oil:3: error: bad\nnira: note: inner\nnira: note: outer\n"},
      {"with_notes_stays_quiet_without_an_error",
       [&] {
         // A warning does not throw, so the notes are never called for.
         with_notes([&] { reporter(english_).warning(message_format("w")); },
                    [&] { reporter(english_).note(message_format("n")); });
       },
       false, "nira: warning: w\n"},
  };
  for (const line_case& c : cases) check(c);
}

// The limit counts bytes of the text and leaves out the dots, so a result may be longer than it: a
// limit of 3 on "first\nsecond" gives "fir...". Dots appear only if something was really left out;
// a line end with nothing after it does not count.
TEST(quote_for_note, keeps_one_line_and_cuts_long_text_between_characters) {
  // A cut inside a two-byte character moves back to its start: with a limit of 4,
  // "a\x83\x40\x83\x40" would keep half of the second pair, so 3 bytes remain. The Windows row
  // splits its literal because the digits after \xfd would otherwise be read as part of the
  // escape.
  const struct {
    std::string text;
    std::size_t limit;
    std::string quoted;
  } cases[] = {
      {"CANID", 64, "CANID"},
      // A piece of the text shows that it is one.
      {"first\nsecond", 64, "first..."},
      {"first\r\nsecond", 64, "first..."},
      {"first\r\n", 64, "first"},
      {"first\nsecond", 3, "fir..."},
      {"abcdefgh", 4, "abcd..."},
      {"abcd", 4, "abcd"},
      // Never half of a CP932 character, whatever its trail byte.
      {"ab\xe3\x81\x82", 3, "ab..."},
      {"ab\x83\x63", 3, "ab..."},
      {"\x95\x5c\x95\x5c", 3, "\x95\x5c..."},
      {"a\x83\x40\x83\x40", 4, "a\x83\x40..."},
      {"", 64, ""},
#ifdef _WIN32
      // Nor half of the marker of a Windows name (vedrin/host_path.h).
      {"a\xfd" "00E4b", 3, "a..."},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(c.quoted, quote_for_note(c.text, c.limit)) << c.text;
}

// An error leaves nothing behind in the diagnostics that would keep a second one from being
// thrown.
TEST_F(reporter_test, warnings_go_on_and_every_error_ends_the_run) {
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(reporter(english_).warning(message_format("w")));
  EXPECT_THROW(reporter(english_).error(message_format("e")), reporter::terminator);
  EXPECT_THROW(reporter(english_).error(message_format("e")), reporter::terminator);
}

// A step that holds back or hides what it says writes through diagnostics
// of its own: in the run's language, on its own stream only.
TEST_F(reporter_test, diagnostics_made_like_the_runs_speak_its_language_on_their_own_stream) {
  run_diagnostics japanese(out_);
  // The language is chosen first, so that the diagnostics made from this object below have one to
  // take over.
  japanese.select_japanese();
  std::ostringstream own;
  // Takes the language from the first argument and the stream from the second.
  const run_diagnostics held(japanese, own);
  warning_at(held, source_position("a.oil", 4), message_format("w %1%") % 5);
  EXPECT_EQ(std::string("nira: a.oil:4: ") + cp932("警告: ") + "w 5\n", own.str());
  // The stream of the original must stay untouched, or a step meant to hold its messages back
  // would leak them.
  EXPECT_EQ("", out_.str());
  // Compares the characters and not the pointers: the line must read the same, wherever it is
  // kept.
  EXPECT_STREQ(japanese.out_of_memory_line(), held.out_of_memory_line());
  std::ostringstream english_own;
  // The temporary diagnostics live until the end of the statement, which is long enough for note()
  // to write.
  reporter(run_diagnostics(english_, english_own)).note(message_format("n"));
  EXPECT_EQ("nira: note: n\n", english_own.str());
  EXPECT_EQ("", out_.str());
}

TEST_F(reporter_test, japanese_translates_level_words_but_not_program_word_or_position) {
  run_diagnostics japanese(out_);
  japanese.select_japanese();
  const source_position at("a.oil", 4);
  // This local hides the function of the same name, which is why the call below has to write
  // vedrin::message.
  const std::string message = cp932("`x'が再定義されました");
  // Text made by message() comes out translated, with the argument put into the Japanese sentence.
  // The message_format texts further down appear as given, with only the level word in Japanese.
  EXPECT_THROW(error_at(japanese, at, vedrin::message("redefinition of `%1%'") % "x"),
               reporter::terminator);
  EXPECT_EQ(std::string("nira: a.oil:4: ") + cp932("エラー: ") + message + "\n", out_.str());

  // Each comparison covers the whole stream, so the previous line has to go first.
  out_.str("");
  warning_at(japanese, at, message_format("w"));
  EXPECT_EQ(std::string("nira: a.oil:4: ") + cp932("警告: ") + "w\n", out_.str());

  out_.str("");
  EXPECT_THROW(reporter(japanese).fatal(message_format("f")), reporter::terminator);
  EXPECT_EQ(std::string("nira: ") + cp932("致命的エラー: ") + "f\n", out_.str());

  out_.str("");
  note_at(japanese, at, message_format("n"));
  EXPECT_EQ(std::string("nira: a.oil:4: ") + cp932("注記: ") + "n\n", out_.str());
}

}  // namespace
}  // namespace vedrin
