/*
 * Checks how the preprocessor turns files into positioned lines, covering includes, joined lines,
 * comments and directives, and what it reports when it has to stop. A test writes its files into a
 * temporary working directory, sets switches in the run context, and calls expand(), which runs a
 * new preprocessor over the main file and flattens the result into one string. Messages gather in
 * a string stream that expand() empties first, so a test reads them after that call and before the
 * next. Switches and files stay in place between the calls of one test, so a later case must set
 * or overwrite whatever it depends on.
 */
#include "vedrin/preprocessor.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_context.h"

namespace vedrin {
namespace {

using nira_test::scoped_temp_dir;
using nira_test::write_file;

struct file {
  const char* name;
  std::string content;
};

// Runs in a fresh temporary working directory, so that file names in
// positions stay short and relative names resolve as a user's would.
class preprocessor_test : public ::testing::Test {
 protected:
  // The old directory is saved before the change, because TearDown() has nothing else to return
  // to.
  void SetUp() override {
    saved_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(temp_.path());
  }
  // Runs before the fixture's members are destroyed, so the process has left the temporary
  // directory by the time temp_ goes away.
  void TearDown() override {
    std::filesystem::current_path(saved_directory_);
  }

  std::ostringstream diagnostics_;
  // Takes diagnostics_ in its initializer, so it must stay declared after it. A switch set here
  // holds for each later expand() of the same test.
  run_context context_{diagnostics_};  // -I, -sjis and the switches of the test's run

  // Files from earlier calls stay on disk. A table that reuses a.oil relies on the new content
  // replacing the old.
  void write(const std::vector<file>& files) {
    for (const file& f : files) write_file(temp_.file(f.name), f.content);
  }

  // The collected text as "file:line|text" lines (final newline cut off).
  // A stopped run answers "stopped".
  std::string expand(const std::string& main) {
    // Emptied at the start and not at the end, so that the caller can still compare the messages
    // of this run after the call returns.
    diagnostics_.str("");
    std::string out;
    try {
      // A new preprocessor for each call, so no open file or line count carries over from a run
      // that stopped halfway. Only context_ is shared.
      preprocessor pp(context_);
      pp.open(main);
      const source_text text = pp.collect();
      pp.close();
      for (const source_line& line : text) {
        std::string t(line.text);
        // Cuts one newline at most, and the line below adds one to each entry. A last line with or
        // without its newline therefore looks the same in the answer: "A\nB" gives "a.oil:2|B\n"
        // at the end.
        if (!t.empty() && t.back() == '\n') t.pop_back();
        out += line.position.file() + ":" + std::to_string(line.position.line()) + "|" + t + "\n";
      }
    } catch (const reporter::terminator&) {
      // Lines gathered so far are given up; what the run said is still in diagnostics_.
      return "stopped";
    }
    return out;
  }

  scoped_temp_dir temp_;
  std::filesystem::path saved_directory_;
};

// One row of the table: the files to write, and the answer expand() must give for the first of
// them.
struct position_case {
  const char* what;
  std::vector<file> files;  // the first is the main file
  std::string expected;
};

TEST_F(preprocessor_test, lines_keep_their_true_positions) {
  const position_case cases[] = {
      {"plain lines", {{"a.oil", "A\n\nB\n"}}, "a.oil:1|A\na.oil:2|\na.oil:3|B\n"},
      {"include on the first line",
       {{"a.oil", "#include \"b.oil\"\nX\n"}, {"b.oil", "1\n2\n3\n"}},
       "b.oil:1|1\nb.oil:2|2\nb.oil:3|3\na.oil:2|X\n"},
      {"include in the middle",
       {{"a.oil", "A\n#include <b.oil>\nX\n"}, {"b.oil", "1\n"}},
       "a.oil:1|A\nb.oil:1|1\na.oil:3|X\n"},
      {"empty included file", {{"a.oil", "#include \"e.oil\"\nX\n"}, {"e.oil", ""}}, "a.oil:2|X\n"},
      {"joined first line", {{"a.oil", "A \\\nB\nC\n"}}, "a.oil:2|A B\na.oil:3|C\n"},
      {"joined middle lines",
       {{"a.oil", "X\nA\\\nB\\\nC\nD\n"}},
       "a.oil:1|X\na.oil:4|ABC\na.oil:5|D\n"},
      {"trigraph continuation", {{"a.oil", "A?\?/\nB\nC\n"}}, "a.oil:2|AB\na.oil:3|C\n"},
      {"continuation on the last line of an include",
       {{"a.oil", "#include \"b.oil\"\nX\n"}, {"b.oil", "B \\"}},
       "b.oil:1|B \na.oil:2|X\n"},
      {"multi-line comment",
       {{"a.oil", "A = 1; /* one\ntwo\nthree */ B = 2;\nC\n"}},
       "a.oil:3|A = 1;   B = 2;\na.oil:4|C\n"},
      {"comments inside quotes",
       {{"a.oil", "S = \"a//b\";\nT = \"x/*y*/z\";\n"}},
       "a.oil:1|S = \"a\na.oil:2|T = \"x z\";\n"},
      {"line comment exposing a continuation",
       {{"a.oil", "A\\// note\nB\nC\n"}},
       "a.oil:2|AB\na.oil:3|C\n"},
      {"block comment opener needs its own star", {{"a.oil", "A /*/ B */ C\n"}}, "a.oil:1|A   C\n"},
      {"first-column directive dropped, still counted",
       {{"a.oil", "#pragma x\nA\n#define Y\nB\n"}},
       "a.oil:2|A\na.oil:4|B\n"},
      {"indented directive passes", {{"a.oil", "  #pragma x\nA\n"}}, "a.oil:1|  #pragma x\na.oil:2|A\n"},
      {"digraph directive passes", {{"a.oil", "%:pragma\n"}}, "a.oil:1|%:pragma\n"},
      {"digraph include", {{"a.oil", "%:include \"b.oil\"\n"}, {"b.oil", "B\n"}}, "b.oil:1|B\n"},
      {"trigraph include", {{"a.oil", "?\?=include \"b.oil\"\n"}, {"b.oil", "B\n"}}, "b.oil:1|B\n"},
      {"blanks inside the directive",
       {{"a.oil", " # \t include\t<b.oil> trailing words\nX\n"}, {"b.oil", "B\n"}},
       "b.oil:1|B\na.oil:2|X\n"},
      {"position marker line", {{"a.oil", "#       40 other.oil\nA\nB\n"}}, "other.oil:40|A\nother.oil:41|B\n"},
      {"CR LF and lone CR", {{"a.oil", "A\r\nB\rC\r\n"}}, "a.oil:1|A\na.oil:2|B\rC\n"},
      {"no final newline", {{"a.oil", "A\nB"}}, "a.oil:1|A\na.oil:2|B\n"},
      {"NUL bytes pass", {{"a.oil", std::string("A\0B\n", 4)}}, std::string("a.oil:1|A\0B\n", 12)},
      {"empty file", {{"a.oil", ""}}, ""},
  };
  // Uses EXPECT and not ASSERT, so one failing row does not hide those after it; the row's
  // description tells which one failed.
  for (const position_case& c : cases) {
    write(c.files);
    EXPECT_EQ(c.expected, expand(c.files.front().name)) << c.what;
    EXPECT_EQ("", diagnostics_.str()) << c.what;
  }
}

// A two-byte Shift-JIS character whose second byte is a backslash ends the
// line only when -sjis says the input is Shift-JIS.
TEST_F(preprocessor_test, shift_jis_trail_byte_is_no_continuation) {
  // The bytes are written as escapes, which keeps the test independent of the encoding this source
  // is compiled in.
  write({{"a.oil", "S = \"\x95\x5c\n\";\n"}});
  EXPECT_EQ("a.oil:2|S = \"\x95\";\n", expand("a.oil"));
  // Same file, now read with the switch on: the pair stays whole and the two lines keep their own
  // numbers.
  context_.front_end.shift_jis = true;
  EXPECT_EQ("a.oil:1|S = \"\x95\x5c\na.oil:2|\";\n", expand("a.oil"));
  write({{"b.oil", "\\\nX\n"}});  // a backslash with nothing before it still continues
  EXPECT_EQ("b.oil:2|X\n", expand("b.oil"));
}

// Without -sjis such a line swallows the next one, which -Wsjis-backslash
// says at the line that does it; only a join that really happens counts.
TEST_F(preprocessor_test, a_line_joined_by_a_shift_jis_trail_byte_is_warned_about) {
  const struct {
    const char* what;
    std::string text;
    std::vector<int> warned;  // the lines that swallow the next
  } cases[] = {
      {"a line comment ending in a kanji", "A // \x95\x5c\nB\nC\n", {1}},
      {"a line outside a comment", "S = \"\x95\x5c\n\";\n", {1}},
      {"the second of two joined lines", "A \\\nB \x95\x5c\nC\nD\n", {2}},
      {"code before a line comment", "A \x95\x5c// note\nB\n", {1}},
      {"after a block comment on the line", "/* a */ \x95\x5c\nB\n", {1}},
      {"inside a block comment the line is dropped whole", "/* a\n\x95\x5c\n*/ B\n", {}},
      {"a backslash after an ASCII character", "A \\\nB\n", {}},
      {"the kanji inside the line", "A \x95\x5c\x8e\xa6\nB\n", {}},
      {"the last line of the file swallows nothing", "A\nB \x95\x5c", {}},
  };
  for (const auto& c : cases) {
    write({{"a.oil", c.text}});
    // The text is ignored here; only the warnings left in diagnostics_ matter.
    expand("a.oil");
    std::vector<int> warned;
    std::istringstream lines(diagnostics_.str());
    for (std::string line; std::getline(lines, line);) {
      // Passes over lines that are not this warning, such as notes, so the test depends only on
      // the warnings themselves.
      if (line.find("[-Wsjis-backslash]") == std::string::npos) continue;
      // Skips the fixed prefix and lets stoi stop at the colon after the number: "nira: a.oil:2:
      // ..." gives 2. This works only while the main file is called a.oil.
      const int n = std::stoi(line.substr(std::string("nira: a.oil:").size()));
      EXPECT_NE(line.find("line " + std::to_string(n + 1) + " is swallowed"), std::string::npos) << line;
      warned.push_back(n);
    }
    // Compares the whole list, so a warning given twice or for a further line fails as well as a
    // missing one.
    EXPECT_EQ(c.warned, warned) << c.what << "\n" << diagnostics_.str();
  }
  context_.front_end.shift_jis = true;
  write({{"a.oil", "A // \x95\x5c\nB\n"}});
  EXPECT_EQ("a.oil:1|A \na.oil:2|B\n", expand("a.oil"));
  EXPECT_EQ("", diagnostics_.str());
}

// Here b.oil exists both beside the includer and under -I, and the near one must win. y.oil is
// absent from sub/d, where x.oil asks for it, and is found in sub, the folder of the main file
// that included x.oil. Positions show the path by which a file was found, which is how the test
// tells the copies apart.
TEST_F(preprocessor_test, quoted_include_looks_next_to_the_including_files_first) {
  write({{"sub/a.oil", "#include \"b.oil\"\n#include \"d/x.oil\"\n"},
         {"sub/b.oil", "near\n"},
         {"inc/b.oil", "far\n"},
         {"sub/d/x.oil", "#include \"y.oil\"\n"},
         {"sub/y.oil", "found through the main file\n"}});
  context_.front_end.include_directories = {"inc"};
  EXPECT_EQ("sub/b.oil:1|near\nsub/y.oil:1|found through the main file\n", expand("sub/a.oil"));
}

TEST_F(preprocessor_test, quoted_include_falls_back_to_the_include_path) {
  // i1 holds only an unrelated file, so the search has to pass through an existing folder without
  // a match before it reaches i2.
  write({{"sub/a.oil", "#include \"b.oil\"\n"}, {"i1/c.oil", ""}, {"i2/b.oil", "B\n"}});
  context_.front_end.include_directories = {"i1", "i2"};
  EXPECT_EQ("i2/b.oil:1|B\n", expand("sub/a.oil"));
}

// The copy in sub must be ignored although it lies beside the including file.
TEST_F(preprocessor_test, angle_include_skips_the_including_directory) {
  write({{"sub/a.oil", "#include <b.oil>\n"}, {"sub/b.oil", "near\n"}, {"inc/b.oil", "far\n"}});
  context_.front_end.include_directories = {"inc"};
  EXPECT_EQ("inc/b.oil:1|far\n", expand("sub/a.oil"));
  // The working directory is searched before the -I folders, without being listed among them: once
  // b.oil exists there, it hides inc/b.oil.
  write({{"b.oil", "working directory\n"}});
  EXPECT_EQ("b.oil:1|working directory\n", expand("sub/a.oil"));
}

TEST_F(preprocessor_test, directory_of_the_same_name_is_no_candidate) {
  // The folder stands in the working directory, the first place searched, so a check for mere
  // existence would pick it and never reach inc/b.oil.
  std::filesystem::create_directories(temp_.file("b.oil"));
  write({{"a.oil", "#include <b.oil>\n"}, {"inc/b.oil", "B\n"}});
  context_.front_end.include_directories = {"inc"};
  EXPECT_EQ("inc/b.oil:1|B\n", expand("a.oil"));
}

// Windows opens the name as written; elsewhere the name found is the one
// with '/' for each backslash.
std::string host_form(const char* windows, const char* posix) {
#ifdef _WIN32
  (void)posix;
  return windows;
#else
  (void)windows;
  return posix;
#endif
}

// A name written with backslashes, as a configuration made on Windows
// names its parts, finds the same file on every host.
TEST_F(preprocessor_test, backslashes_in_an_include_name_are_separators_when_nothing_else_is_found) {
  // The search makes two passes: the name as written through all the places, then the name with
  // slashes. That is why inc/q\c.oil beats sub/q/c.oil, although sub comes earlier in the search.
  struct backslash_case {
    const char* what;
    std::vector<file> files;  // the first is the main file
    std::vector<std::string> include_directories;
    bool shift_jis;
    std::string expected;
  };
  // The cases share one folder: each names files of its own.
  const backslash_case cases[] = {
      {"beside the including file",
       {{"sub/a.oil", "#include \"parts\\deep\\c.oil\"\n"}, {"sub/parts/deep/c.oil", "C\n"}}, {}, false,
       host_form("sub/parts\\deep\\c.oil:1|C\n", "sub/parts/deep/c.oil:1|C\n")},
      {"along -I", {{"a.oil", "#include <parts\\c.oil>\n"}, {"inc/parts/c.oil", "C\n"}}, {"inc"}, false,
       host_form("inc/parts\\c.oil:1|C\n", "inc/parts/c.oil:1|C\n")},
#ifndef _WIN32
      // Only POSIX hosts can hold a backslash in a file name.
      {"a file named as written wins",
       {{"a.oil", "#include \"p\\c.oil\"\n"}, {"p\\c.oil", "as written\n"}, {"p/c.oil", "slashed\n"}}, {},
       false, "p\\c.oil:1|as written\n"},
      {"even one farther along the search",
       {{"sub/a.oil", "#include \"q\\c.oil\"\n"}, {"sub/q/c.oil", "near\n"}, {"inc/q\\c.oil", "far\n"}},
       {"inc"}, false, "inc/q\\c.oil:1|far\n"},
      // 0x95 0x5C is one Shift-JIS character, whose second byte is no separator.
      {"not inside a Shift-JIS character",
       {{"a.oil", "#include \"d\\\x95\x5c.oil\"\n"}, {"d/\x95\x5c.oil", "S\n"}}, {}, true,
       "d/\x95\x5c.oil:1|S\n"},
#endif
  };
  for (const backslash_case& c : cases) {
    write(c.files);
    // Both switches are set for each row, even to empty or false, because context_ would otherwise
    // keep those of the row before.
    context_.front_end.include_directories = c.include_directories;
    context_.front_end.shift_jis = c.shift_jis;
    EXPECT_EQ(c.expected, expand(c.files.front().name)) << c.what;
    EXPECT_EQ("", diagnostics_.str()) << c.what;
  }
}

// The expected text is the complete output of the run, notes included, so an added or missing note
// fails the row.
struct diagnostic_case {
  const char* what;
  std::vector<file> files;
  std::vector<std::string> include_directories;
  std::string expected;
};

TEST_F(preprocessor_test, errors_name_their_place) {
  // For a missing file the error names one candidate, the last of the pass with the name as
  // written, while the first note lists those of both passes in search order. With ".", inc and
  // p\none.oil that makes four candidates, and the error shows the second.
  const diagnostic_case cases[] = {
      {"no quote", {{"a.oil", "X\n#include b.oil\n"}}, {},
       "nira: a.oil:2: error: #include expects \"FILENAME\" or <FILENAME>\n"},
      {"nothing after include", {{"a.oil", "#include\n"}}, {},
       "nira: a.oil:1: error: #include expects \"FILENAME\" or <FILENAME>\n"},
      {"open quote", {{"a.oil", "#include \"b.oil\n"}}, {},
       "nira: a.oil:1: error: missing terminating character `\"'\n"},
      {"open angle", {{"a.oil", "#include <b.oil\n"}}, {},
       "nira: a.oil:1: error: missing terminating character `>'\n"},
      {"missing file", {{"a.oil", "#include \"none.oil\"\n"}}, {},
       "nira: a.oil:1: error: none.oil: no such file\n"
       "nira: a.oil:1: note: looked for it as none.oil\n"
       "nira: a.oil:1: note: the #include names `none.oil'; the folders searched are .\n"
       "nira: a.oil:1: note: no -I directory was given\n"},
      {"missing file names the last candidate", {{"a.oil", "\n#include <none.oil>\n"}}, {"i1", "i2"},
       "nira: a.oil:2: error: i2/none.oil: no such file\n"
       "nira: a.oil:2: note: looked for it as none.oil, i1/none.oil, i2/none.oil\n"
       "nira: a.oil:2: note: the #include names `none.oil'; the folders searched are ., i1, i2\n"},
#ifndef _WIN32
      // Both passes are listed; the error names the candidate as written.
      {"missing file with a backslash", {{"a.oil", "#include \"p\\none.oil\"\n"}}, {"inc"},
       "nira: a.oil:1: error: inc/p\\none.oil: no such file\n"
       "nira: a.oil:1: note: looked for it as p\\none.oil, inc/p\\none.oil, p/none.oil, inc/p/none.oil\n"
       "nira: a.oil:1: note: the #include names `p\\none.oil'; the folders searched are ., inc\n"},
#endif
      {"error inside an include",
       {{"a.oil", "A\n#include \"b.oil\"\n"}, {"b.oil", "B\n#include\n"}}, {},
       "nira: b.oil:2: error: #include expects \"FILENAME\" or <FILENAME>\n"},
      {"directive after a joined line", {{"a.oil", "#include \\\n\\\n x\n"}}, {},
       "nira: a.oil:3: error: #include expects \"FILENAME\" or <FILENAME>\n"},
      {"unterminated comment", {{"a.oil", "X\n/* open\n\n"}}, {},
       "nira: a.oil:3: error: unterminated comment\n"
       "nira: a.oil:2: note: the comment starts here\n"},
      // The start is the line the comment that never closes opens on, after
      // closed comments and after joined lines (counted from the last one).
      {"unterminated comment after a closed one", {{"a.oil", "A\nB /* c */ D\n\nE /* x */ /* open\nF\n"}}, {},
       "nira: a.oil:5: error: unterminated comment\n"
       "nira: a.oil:4: note: the comment starts here\n"},
      {"unterminated comment on a joined line", {{"a.oil", "A \\\nB /* open\n\n"}}, {},
       "nira: a.oil:3: error: unterminated comment\n"
       "nira: a.oil:2: note: the comment starts here\n"},
      {"comment open at the end of an include",
       {{"a.oil", "#include \"b.oil\"\n*/\n"}, {"b.oil", "/*\n"}}, {},
       "nira: b.oil:1: error: unterminated comment\n"
       "nira: b.oil:1: note: the comment starts here\n"},
      {"include of itself", {{"a.oil", "#include \"a.oil\"\n"}}, {},
       "nira: fatal error: too much nesting level for #include files\n"
       "nira: a.oil:1: note: `a.oil' includes `a.oil' here\n"
       "nira: a.oil:1: note: `a.oil' is being read already: the includes form a loop\n"},
  };
  // Folders are assigned for each row, so that a row without -I really runs without one.
  for (const diagnostic_case& c : cases) {
    write(c.files);
    context_.front_end.include_directories = c.include_directories;
    EXPECT_EQ("stopped", expand(c.files.front().name)) << c.what;
    EXPECT_EQ(c.expected, diagnostics_.str()) << c.what;
  }
}

TEST_F(preprocessor_test, input_that_cannot_be_opened) {
  // A folder under the requested name, to tell "not a file" apart from "not there".
  std::filesystem::create_directories(temp_.file("dir.oil"));
  // Close enough in spelling to missing.oil to be offered as the suggestion.
  write({{"missed.oil", ""}});
  const struct {
    const char* name;
    const char* notes;
  } cases[] = {
      {"missing.oil", "nira: note: there is no such file\nnira: note: did you mean `missed.oil'?\n"},
      {"dir.oil", "nira: note: `dir.oil' is a folder, not a file\n"},
  };
  // No line is being read yet when the main file fails to open, so these messages carry no
  // position.
  for (const auto& c : cases) {
    EXPECT_EQ("stopped", expand(c.name));
    EXPECT_EQ(std::string("nira: error: cannot open file `") + c.name + "'\n" + c.notes, diagnostics_.str());
  }
  // Called directly because expand() ignores what open() returns. Here the refusal is a false
  // result and not a terminator, so a caller has to check it.
  preprocessor pp(context_);
  EXPECT_FALSE(pp.open(""));
}

TEST_F(preprocessor_test, unreadable_include_is_reported) {
  write({{"a.oil", "#include \"b.oil\"\n"}, {"b.oil", "B\n"}});
  std::filesystem::permissions(temp_.file("b.oil"), std::filesystem::perms::none);
  // A privileged user such as root can read the file whatever its permission bits say; the test
  // would then fail for no fault of the preprocessor, so it is skipped.
  if (access(temp_.file("b.oil").c_str(), R_OK) == 0) GTEST_SKIP() << "permissions not enforced";
  EXPECT_EQ("stopped", expand("a.oil"));
  // The error stands at the #include line of the file that asked, since nothing of b.oil was read.
  EXPECT_EQ("nira: a.oil:1: error: cannot open file `b.oil'\n"
            "nira: a.oil:1: note: `b.oil' exists but may not be read (permission denied)\n",
            diagnostics_.str());
}

// Reading /proc/self/mem from its start fails with an I/O error on Linux.
TEST_F(preprocessor_test, read_failure_is_reported) {
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
  write({{"a.oil", "A\n#include \"/proc/self/mem\"\n"}});
  EXPECT_EQ("stopped", expand("a.oil"));
  // Unlike errors in the directive itself, a failed read is reported without file and line.
  EXPECT_EQ("nira: error: I/O error\n", diagnostics_.str());
}

// f1 includes f2 ... up to f<depth>; the main file includes f1.
void write_chain(const scoped_temp_dir& dir, int depth) {
  write_file(dir.file("a.oil"), "#include \"f1.oil\"\n");
  // Writes f1 up to f<depth - 1>. With a depth of 1 the loop does nothing and f1 is itself the
  // deepest file.
  for (int i = 1; i < depth; ++i) {
    write_file(dir.file("f" + std::to_string(i) + ".oil"),
               "#include \"f" + std::to_string(i + 1) + ".oil\"\n");
  }
  // The end of the chain holds text and no #include. This also replaces an including file left
  // under that name by a longer chain.
  write_file(dir.file("f" + std::to_string(depth) + ".oil"), "deepest\n");
}

TEST_F(preprocessor_test, nesting_limit) {
  // The depth counts included files and not the main one: 256 below a.oil is the last depth
  // accepted.
  write_chain(temp_, 256);
  EXPECT_EQ("f256.oil:1|deepest\n", expand("a.oil"));
  // Overwrites the first chain, turning f256.oil from its end into one more link. The 257 links
  // are then cut to the first four and the last four, which leaves 257 - 8 = 249 for the line in
  // between.
  write_chain(temp_, 257);
  EXPECT_EQ("stopped", expand("a.oil"));
  // No file comes twice: the chain is only too deep, and its two ends are shown.
  EXPECT_EQ("nira: fatal error: too much nesting level for #include files\n"
            "nira: a.oil:1: note: `a.oil' includes `f1.oil' here\n"
            "nira: f1.oil:1: note: `f1.oil' includes `f2.oil' here\n"
            "nira: f2.oil:1: note: `f2.oil' includes `f3.oil' here\n"
            "nira: f3.oil:1: note: `f3.oil' includes `f4.oil' here\n"
            "nira: note: ... and 249 more includes\n"
            "nira: f253.oil:1: note: `f253.oil' includes `f254.oil' here\n"
            "nira: f254.oil:1: note: `f254.oil' includes `f255.oil' here\n"
            "nira: f255.oil:1: note: `f255.oil' includes `f256.oil' here\n"
            "nira: f256.oil:1: note: `f256.oil' includes `f257.oil' here\n"
            "nira: note: the includes nest deeper than 256 files\n",
            diagnostics_.str());
}

// Long inputs must neither exhaust the stack nor lose count of lines.
TEST_F(preprocessor_test, long_inputs_keep_counting) {
  // Large enough that one level of recursion per line, comment line or include would be likely to
  // overflow the stack.
  const int n = 100000;
  std::string includes, comment = "/*\n", joined;
  for (int i = 0; i < n; ++i) {
    // The includes follow one another and do not nest, so the limit of 256 does not apply however
    // many there are.
    includes += "#include \"e.oil\"\n";
    comment += "x\n";
    joined += "a\\\n";
  }
  write({{"e.oil", ""},
         {"includes.oil", includes + "END\n"},
         {"comment.oil", comment + "*/END\n"},
         {"joined.oil", joined + "END\n"}});
  // The 100000 includes of an empty file give no text, and END follows on the next line.
  EXPECT_EQ("includes.oil:100001|END\n", expand("includes.oil"));
  // One opening line, 100000 lines inside and the closing line make 100002; the blank before END
  // is what remains of the comment.
  EXPECT_EQ("comment.oil:100002| END\n", expand("comment.oil"));
  EXPECT_EQ("joined.oil:100001|" + std::string(n, 'a') + "END\n", expand("joined.oil"));
}

// Files are read a large piece at a time: lines, CR LF pairs and a missing
// final newline come out the same wherever a piece ends.
TEST_F(preprocessor_test, lines_read_across_pieces) {
  // Input and expected answer are built side by side in one loop, so they cannot drift apart.
  std::string varied, varied_expected;
  for (int i = 1; i <= 6000; ++i) {
    // Lengths run from 1 to 41 characters and every third line ends in CR LF. As 41 and 3 share no
    // factor, each length meets both endings, and line ends fall at many different offsets in the
    // file.
    const std::string text = "L" + std::string(static_cast<std::size_t>(i % 41), 'x');
    varied += text + (i % 3 == 0 ? "\r\n" : "\n");
    varied_expected += "v.oil:" + std::to_string(i) + "|" + text + "\n";
  }
  // One line of 100000 characters with CR LF after it, to be put together again if it spans
  // pieces.
  const std::string long_line(100000, 'y');
  // Puts the interesting end far into the file: a last line without newline, and a CR as the very
  // last byte. That CR is dropped, whereas a lone CR in the middle of a line is kept.
  const std::string filler(20000, 'z');
  const struct {
    const char* name;
    std::string content;
    std::string expected;
  } cases[] = {
      {"v.oil", varied, varied_expected},
      {"l.oil", "A\n" + long_line + "\r\nB", "l.oil:1|A\nl.oil:2|" + long_line + "\nl.oil:3|B\n"},
      {"f.oil", filler + "\nlast", "f.oil:1|" + filler + "\nf.oil:2|last\n"},
      {"c.oil", filler + "\r", "c.oil:1|" + filler + "\n"},
  };
  for (const auto& c : cases) {
    write({{c.name, c.content}});
    EXPECT_EQ(c.expected, expand(c.name)) << c.name;
    EXPECT_EQ("", diagnostics_.str()) << c.name;
  }
}

}  // namespace
}  // namespace vedrin
