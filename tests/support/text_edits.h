// Edits of a configuration's text, the way the tests that start from one
// valid configuration make each of their cases.
#ifndef NIRA_TESTS_SUPPORT_TEXT_EDITS_H
#define NIRA_TESTS_SUPPORT_TEXT_EDITS_H

#include <string>
#include <vector>

namespace nira_test {

// A replacement in a configuration's text.
struct text_edit {
  std::string from, to;
};

// `text` with the edits made in turn, each where its `from` first occurs;
// throws std::logic_error naming a `from` that is not there, so a case
// whose fixture changed fails instead of testing the valid text.
std::string edited(std::string text, const std::vector<text_edit>& edits);

// The same, each edit made at every occurrence (an object renamed where it
// is declared and wherever it is named).
std::string edited_everywhere(std::string text, const std::vector<text_edit>& edits);

}  // namespace nira_test

#endif
