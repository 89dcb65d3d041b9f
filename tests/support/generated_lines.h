// The lines of a generated C text that carry what the writer's input gave.
// Writer unit tests compare these; the golden cases pin the frame around
// them once (banners, comment lines, blank lines, the lines that open and
// close a table), so a change of a fixed line fails one test, not several.
#ifndef NIRA_TESTS_SUPPORT_GENERATED_LINES_H
#define NIRA_TESTS_SUPPORT_GENERATED_LINES_H

#include <string>
#include <vector>

namespace nira_test {

// The lines of `text` without their line ends, except blank lines, lines
// that hold a comment alone, lines that open a table ("... = {") and the
// lines that close one ("};").
std::vector<std::string> value_lines(const std::string& text);

}  // namespace nira_test

#endif
