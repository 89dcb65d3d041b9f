// Keeps docs/diagnostics.md honest. Every entry of the reference opens with
// a block
//     ```text message <id>
//     en: <English text as in the code>
//     ja: <Japanese text, or - when the program prints it in English>
//     lj: english        (optional: found before -lj takes effect)
//     ```
// and, when some configuration triggers it, an example: a ```sh example
// block with the command line ("nira" and its arguments; "-I data" stands
// for the shipped definition files), one ```oil <name> or ```file <name>
// block per input file, and a ```text stderr block with what nira prints.
//
// For every entry this test checks that the program translates the English
// text into exactly the documented Japanese, runs the example and compares
// standard error line for line, and runs it again with -lj to see the
// Japanese text come out. The last tests compare the reference with the
// program itself: every message of the main catalog and every message text
// found in the sources has an entry, and every entry is still printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nira/installed_modules.h"
#include "support/markdown_blocks.h"
#include "support/message_sources.h"
#include "support/process.h"
#include "vedrin/message.h"
#include "vedrin/message_catalog.h"
#include "vedrin/run_diagnostics.h"

namespace fs = std::filesystem;
using namespace nira_test;

namespace {

struct reference_entry {
  std::string id;
  int line = 0;  // of the message block, for failure reports
  std::string english;
  std::string japanese;  // "-": printed in English
  bool english_under_lj = false;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> files;  // name, content
  std::string expected_stderr;
  bool has_example() const { return !args.empty(); }
};

std::string reference_path() { return std::string(NIRA_SOURCE_DIR) + "/docs/diagnostics.md"; }

// Applies one fenced block to the entry it belongs to. Blocks with other
// info strings are prose and ignored.
void take_block(std::vector<reference_entry>& entries, const markdown_block& block) {
  const std::vector<std::string>& info = block.info;
  if (info.size() == 3 && info[0] == "text" && info[1] == "message") {
    reference_entry entry;
    entry.id = info[2];
    entry.line = block.line;
    std::istringstream in(block.body);
    std::string text;
    while (std::getline(in, text)) {
      if (text.compare(0, 4, "en: ") == 0) entry.english = text.substr(4);
      if (text.compare(0, 4, "ja: ") == 0) entry.japanese = text.substr(4);
      if (text == "lj: english") entry.english_under_lj = true;
    }
    entries.push_back(entry);
    return;
  }
  if (entries.empty() || info.size() != 2) return;
  reference_entry& entry = entries.back();
  if (info[0] == "sh" && info[1] == "example") {
    entry.args = documented_arguments(block.body);
  } else if (info[0] == "oil" || info[0] == "file") {
    entry.files.emplace_back(info[1], block.body);
  } else if (info[0] == "text" && info[1] == "stderr") {
    entry.expected_stderr = block.body;
  }
}

std::vector<reference_entry> read_reference() {
  std::vector<reference_entry> entries;
  for (const markdown_block& block : markdown_blocks(read_file(reference_path()))) {
    take_block(entries, block);
  }
  return entries;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// True when `line` ends with `pattern`, each %N% placeholder standing for
// any text. Bytewise, so it serves CP932 text too.
bool ends_with_message(const std::string& line, const std::string& pattern) {
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < pattern.size(); ++i) {
    size_t close = pattern[i] == '%' ? pattern.find('%', i + 1) : std::string::npos;
    if (close != std::string::npos && close > i + 1 &&
        pattern.find_first_not_of("0123456789", i + 1) == close) {
      pieces.emplace_back();
      i = close;
    } else {
      pieces.back() += pattern[i];
    }
  }
  // The last piece is anchored at the end, the first may follow a prefix
  // (program word, position, level word).
  const std::string& last = pieces.back();
  if (line.size() < last.size() || line.compare(line.size() - last.size(), last.size(), last) != 0) {
    return false;
  }
  size_t at = 0;
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    at = line.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  return at <= line.size() - last.size();
}

// A note line ("nira: [file:line: ]note: ..."), in the level word of the
// language the run used. Notes follow the line they explain.
bool is_note_line(const std::string& line, const std::string& level_word) {
  return line.find(": " + level_word) != std::string::npos;
}

// A lint warning's line ends with the switch that names it, " [-W<name>]"
// (" [-Werror=<name>]" as an error), which is no part of the message.
std::string without_lint_switch(const std::string& line) {
  const std::size_t at = line.rfind(" [-W");
  return at != std::string::npos && line.back() == ']' ? line.substr(0, at) : line;
}

// The line that shows the entry's message: the last line printing it, of
// which only note lines may follow (the notes that explain it). For an
// entry documenting a note, the note line itself. Null when there is none.
const std::string* message_line(const std::vector<std::string>& lines, const std::string& pattern,
                                const std::string& note_word) {
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (ends_with_message(without_lint_switch(lines[i]), pattern)) return &lines[i];
    if (!is_note_line(lines[i], note_word)) return nullptr;
  }
  return nullptr;
}

std::string translation_of(const std::string& english) {
  vedrin::run_diagnostics japanese;
  japanese.use_module_texts(nira::installed_message_tables());
  japanese.select_japanese();
  std::string answer = vedrin::lookup(japanese, english.c_str());
  return answer;
}

const std::vector<reference_entry>& entries() {
  static const std::vector<reference_entry> all = read_reference();
  return all;
}

std::vector<std::string> entry_ids(bool only_with_example) {
  std::vector<std::string> ids;
  for (const reference_entry& entry : entries()) {
    if (!only_with_example || entry.has_example()) ids.push_back(entry.id);
  }
  return ids;
}

const reference_entry& entry_named(const std::string& id) {
  for (const reference_entry& entry : entries()) {
    if (entry.id == id) return entry;
  }
  throw std::logic_error("no entry " + id);
}

process_result run_example(const reference_entry& entry, bool japanese) {
  scoped_temp_dir dir;
  for (const auto& file : entry.files) {
    fs::create_directories(fs::path(dir.file(file.first)).parent_path());
    write_file(dir.file(file.first), file.second);
  }
  std::vector<std::string> args = entry.args;
  if (japanese) args.insert(args.begin(), "-lj");
  return run_nira(args, dir.path());
}

class diagnostics_reference : public ::testing::TestWithParam<std::string> {};
class diagnostics_example : public ::testing::TestWithParam<std::string> {};

TEST_P(diagnostics_reference, japanese_text_is_the_one_the_program_prints) {
  const reference_entry& entry = entry_named(GetParam());
  SCOPED_TRACE("docs/diagnostics.md:" + std::to_string(entry.line));
  ASSERT_FALSE(entry.english.empty()) << "entry without an en: line";
  ASSERT_FALSE(entry.japanese.empty()) << "entry without a ja: line";
  const std::string expected =
      entry.japanese == "-" ? entry.english : vedrin::utf8_to_cp932(entry.japanese);
  EXPECT_EQ(translation_of(entry.english), expected);
}

TEST_P(diagnostics_example, prints_the_documented_message) {
  const reference_entry& entry = entry_named(GetParam());
  SCOPED_TRACE("docs/diagnostics.md:" + std::to_string(entry.line));
  ASSERT_FALSE(entry.expected_stderr.empty()) << "example without a stderr block";

  const std::vector<std::string> expected = lines_of(entry.expected_stderr);
  ASSERT_TRUE(message_line(expected, entry.english, "note: "))
      << "the example does not end with this entry's message (and its notes): " << expected.back();

  const process_result english = run_example(entry, false);
  EXPECT_EQ(english.err, entry.expected_stderr);
  bool only_warnings = true;
  for (const std::string& line : expected) {
    if (line.find("warning: ") == std::string::npos && !is_note_line(line, "note: ")) {
      only_warnings = false;
    }
  }
  EXPECT_EQ(english.status, only_warnings ? 0 : 1);

  const process_result japanese = run_example(entry, true);
  const std::vector<std::string> printed = lines_of(japanese.err);
  ASSERT_FALSE(printed.empty());
  const std::string pattern = entry.japanese == "-" || entry.english_under_lj
                                  ? entry.english
                                  : vedrin::utf8_to_cp932(entry.japanese);
  const std::string note_word = entry.english_under_lj ? "note: " : vedrin::utf8_to_cp932("注記: ");
  EXPECT_TRUE(message_line(printed, pattern, note_word)) << "with -lj: " << japanese.err;
}

std::string id_of(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(entries, diagnostics_reference, ::testing::ValuesIn(entry_ids(false)), id_of);
INSTANTIATE_TEST_SUITE_P(entries, diagnostics_example, ::testing::ValuesIn(entry_ids(true)), id_of);

TEST(diagnostics_reference_contents, every_catalog_message_has_an_entry) {
  std::set<std::string> documented;
  std::set<std::string> ids;
  for (const reference_entry& entry : entries()) {
    documented.insert(entry.english);
    EXPECT_TRUE(ids.insert(entry.id).second) << "entry id used twice: " << entry.id;
  }
  const std::set<std::string> not_messages = {vedrin::usage_text, "warning: ", "error: ",
                                              "fatal error: ", "note: "};
  for (auto* pair = vedrin::main_catalog_begin(); pair != vedrin::main_catalog_end(); ++pair) {
    if (not_messages.count(pair->english)) continue;
    EXPECT_TRUE(documented.count(pair->english)) << "not in docs/diagnostics.md: " << pair->english;
  }
}

// The usage text and the level words are printed around messages, not as
// messages, and the catalog's own file holds them all.
bool is_catalog_frame(const std::string& text) {
  return text == vedrin::usage_text || text == "warning: " || text == "error: " ||
         text == "fatal error: " || text == "note: ";
}

TEST(diagnostics_reference_contents, every_message_of_the_sources_has_an_entry) {
  std::set<std::string> documented;
  for (const reference_entry& entry : entries()) documented.insert(entry.english);
  const std::string source = NIRA_SOURCE_DIR;
  size_t found = 0;
  for (const char* directory : {"/vedrin", "/nira", "/nira_import"}) {
    for (const std::string& text : messages_in_sources(source + directory)) {
      if (is_catalog_frame(text)) continue;
      ++found;
      EXPECT_TRUE(documented.count(text)) << "not in docs/diagnostics.md: " << text;
    }
  }
  // A scan that stopped recognising the sources would pass silently.
  EXPECT_GE(found, documented.size() * 3 / 4) << "the source scan finds too few messages";
}

TEST(diagnostics_reference_contents, every_entry_is_a_message_of_the_program) {
  std::set<std::string> known;
  const std::string source = NIRA_SOURCE_DIR;
  for (const char* directory : {"/vedrin", "/nira", "/nira_import"}) {
    for (const std::string& text : messages_in_sources(source + directory)) known.insert(text);
  }
  for (auto* pair = vedrin::main_catalog_begin(); pair != vedrin::main_catalog_end(); ++pair) {
    known.insert(pair->english);
  }
  for (const reference_entry& entry : entries()) {
    EXPECT_TRUE(known.count(entry.english))
        << "docs/diagnostics.md:" << entry.line << " documents a text the program does not print: "
        << entry.english;
  }
}

TEST(diagnostics_reference_contents, message_texts_are_found_in_source_text) {
  const std::string source =
      "const char invalid_value[] = \"attribute `%1%' in %2% is invalid value `%3%'\";\n"
      "reporter().error(message(invalid_value) % a);\n"
      "error_at(p, message(\"`%1%' is not corresponding \"\n"
      "                    \"by `%2%'\") % x);\n"
      "splitter.add_message(name, size);\n"
      "const message_pair messages[] = {\n"
      "    {usage_line, \"usage\"},\n"
      "    {\"  -x      Use X\\n\", \"X\\n\"},\n"
      "    {\"RCVCANID `%1%' is not unique\", \"\xe9\x87\x8d\"},\n"
      "};\n"
      "out << boost::format(\"#define %1%\") % name;\n";
  const std::set<std::string> expected = {"attribute `%1%' in %2% is invalid value `%3%'",
                                          "`%1%' is not corresponding by `%2%'",
                                          "RCVCANID `%1%' is not unique"};
  EXPECT_EQ(messages_in_source_text(source), expected);
}

TEST(diagnostics_reference_contents, placeholder_matching) {
  struct {
    const char* line;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"nira: error: illegal option `-x'", "illegal option `%1%'", true},
      {"nira: a.oil:3: error: `A' is out of range", "`%1%' is out of range", true},
      {"nira: error: too many input files", "no input file", false},
      {"nira: error: missing `;' before }", "missing `%1%' before %2%", true},
      {"nira: error: missing `;' after }", "missing `%1%' before %2%", false},
      {"nira: no input file", "no input file", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ends_with_message(c.line, c.pattern), c.matches) << c.line << " / " << c.pattern;
  }
}

TEST(diagnostics_reference_contents, message_line_is_followed_by_notes_only) {
  const std::vector<std::string> printed = {
      "nira: a.oil:2: warning: `x' is reserved",
      "nira: a.oil:3: error: `300' is out of range",
      "nira: a.oil:3: note: `BAUDRATE' takes 125, 250",
  };
  const std::string* found = message_line(printed, "`%1%' is out of range", "note: ");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, printed[1]);
  EXPECT_TRUE(message_line(printed, "`%1%' takes %2%", "note: "));
  // An earlier line followed by a message that is no note does not count.
  EXPECT_FALSE(message_line(printed, "`%1%' is reserved", "note: "));
  // A lint warning's switch follows its message.
  const std::vector<std::string> lint = {"nira: a.oil:4: warning: `x' is cut [-Wsome-name]",
                                         "nira: note: keep it short"};
  EXPECT_TRUE(message_line(lint, "`%1%' is cut", "note: "));
  EXPECT_FALSE(message_line(lint, "`%1%' is cut [-Wother]", "note: "));
}

}  // namespace
