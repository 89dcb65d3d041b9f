/*
 * Filters a generated text down to its value lines by dropping those that is_frame() recognizes.
 */
#include "support/generated_lines.h"

#include <sstream>

namespace nira_test {

namespace {

std::string trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  // For "\t};" the first kept character is 1 and the last 2, so the length is 2.
  return line.substr(first, line.find_last_not_of(" \t") + 1 - first);
}

bool ends_with(const std::string& text, const std::string& end) {
  // The size test comes first, as the unsigned subtraction would wrap for a shorter text.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool is_frame(const std::string& line) {
  const std::string t = trimmed(line);
  const bool comment_alone = t.compare(0, 2, "/*") == 0 && ends_with(t, "*/");
  // Works on the trimmed line, so indentation does not matter.
  return t.empty() || comment_alone || ends_with(t, "= {") || t == "};";
}

}  // namespace

std::vector<std::string> value_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!is_frame(line)) lines.push_back(line);
  }
  return lines;
}

}  // namespace nira_test
