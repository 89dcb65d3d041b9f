// One valid door/body configuration and the edits of it that make a new
// user's mistakes, run the way the README shows (-indirectnm_canmw -I data).
// The note tests table their edits as edit_case rows: per edit the line the
// program has always printed, exactly, and the facts the notes after it must
// give, in order. Notes only follow that line, and the run fails without
// writing a module file.
#ifndef NIRA_TESTS_SUPPORT_DOOR_EDITS_H
#define NIRA_TESTS_SUPPORT_DOOR_EDITS_H

#include <string>
#include <vector>

#include "support/process.h"
#include "support/text_edits.h"

namespace nira_test {

// The configuration; its line numbers are marked in door_edits.cpp.
extern const char door_oil[];

// Inline, so that it is made before the case tables of any test file that
// includes this header.
inline const std::vector<std::string> as_readme_shows = {"-indirectnm_canmw", "-I", "data", "-n", "out"};

struct edit_case {
  const char* name;
  std::string from;  // the text replaced (its first occurrence); empty: no edit
  std::string to;
  std::vector<std::string> args;  // before the file name; "data" is the definition folder
  std::string line;               // the error line, whole
  std::vector<std::string> facts;  // each in one of the note lines, in this order
  // Edits made after the first, for a mistake that spans lines.
  std::vector<text_edit> more_edits = {};
};

// door_oil with the edits made; throws when a text to replace is not there.
std::string edited(const edit_case& c);

std::vector<std::string> lines_of(const std::string& text);

// Writes door.oil edited into `work` (with an empty out/) and runs nira on
// it; with `japanese`, -lj first.
process_result run_edit(const edit_case& c, const scoped_temp_dir& work, bool japanese = false);

// The error line (after warnings at most), then note lines only (each
// holding `note_word`), holding the facts in order; no module file.
void expect_explained(const edit_case& c, const process_result& r, const scoped_temp_dir& work,
                      const std::string& note_word);

}  // namespace nira_test

#endif
