// The English console texts written in the program's sources: the string
// passed to message(...) (directly, or through a constant defined in the
// same file) and the English half of every message_pair of a module table.
// Usage lines (texts ending in a newline) are left out. Used to check that
// the diagnostics reference documents every message the code can print.
#ifndef NIRA_TESTS_SUPPORT_MESSAGE_SOURCES_H
#define NIRA_TESTS_SUPPORT_MESSAGE_SOURCES_H

#include <set>
#include <string>

namespace nira_test {

// Every such text of the .cpp files below `directory`.
std::set<std::string> messages_in_sources(const std::string& directory);

// The same for one file's text; exposed for its own test.
std::set<std::string> messages_in_source_text(const std::string& text);

}  // namespace nira_test

#endif
