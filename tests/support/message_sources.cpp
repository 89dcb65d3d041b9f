/*
 * Finds message texts by scanning source text for characters, without parsing C++. For each file
 * the string constants are collected first, so that a call such as message(name) can be resolved
 * while the calls are scanned; message_pair tables are scanned last. The results are merged into a
 * set, so a text used in several places appears once.
 */
#include "support/message_sources.h"

#include <cctype>
#include <filesystem>
#include <map>

#include "support/process.h"

namespace nira_test {

namespace {

size_t skip_blanks(const std::string& text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// Reads the string literal at `at` and the literals adjacent to it (C joins
// them) with their escapes resolved; answers false when none starts there.
bool read_literal(const std::string& text, size_t& at, std::string& value) {
  // On success `at` ends behind the last literal and the blanks after it, where callers look for
  // ',' or '}'. An unclosed literal can leave it beyond the end of the text, so callers must check
  // the bound before indexing.
  at = skip_blanks(text, at);
  if (at >= text.size() || text[at] != '"') return false;
  value.clear();
  while (at < text.size() && text[at] == '"') {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      // An escaped quote is taken here as part of the value, so it does not end the literal.
      if (text[at] == '\\' && at + 1 < text.size()) {
        ++at;
        value += text[at] == 'n' ? '\n' : text[at] == 't' ? '\t' : text[at];
      } else {
        value += text[at];
      }
    }
    at = skip_blanks(text, at + 1);
  }
  return true;
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string read_name(const std::string& text, size_t at) {
  at = skip_blanks(text, at);
  size_t end = at;
  while (end < text.size() && is_name_char(text[end])) ++end;
  return text.substr(at, end - at);
}

// name[] = "..." or name = "..." constants of the file.
std::map<std::string, std::string> text_constants(const std::string& text) {
  std::map<std::string, std::string> constants;
  // Every '=' is tried. In a == "x" the second one has a literal after it, but the character
  // before it is another '=', so no name is found and nothing is recorded.
  for (size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
    size_t value_at = at + 1;
    std::string value;
    if (!read_literal(text, value_at, value)) continue;
    size_t end = at;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Steps back over the brackets, so that name[] = "a" is recorded under name.
    if (end >= 2 && text[end - 1] == ']' && text[end - 2] == '[') end -= 2;
    size_t begin = end;
    while (begin > 0 && is_name_char(text[begin - 1])) --begin;
    if (begin < end) constants[text.substr(begin, end - begin)] = value;
  }
  return constants;
}

void add_message(std::set<std::string>& messages, const std::string& text) {
  if (!text.empty() && text.back() != '\n') messages.insert(text);
}

}  // namespace

std::set<std::string> messages_in_source_text(const std::string& text) {
  std::set<std::string> messages;
  const std::map<std::string, std::string> constants = text_constants(text);
  const std::string call = "message(";
  for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
    if (at > 0 && is_name_char(text[at - 1])) continue;  // add_message(, ...
    size_t value_at = at + call.size();
    std::string value;
    if (read_literal(text, value_at, value)) {
      add_message(messages, value);
    } else {
      // An argument that is no known constant, such as a parameter in a declaration, is passed
      // over.
      auto constant = constants.find(read_name(text, at + call.size()));
      if (constant != constants.end()) add_message(messages, constant->second);
    }
  }
  // {"English", "Japanese"} pairs of a module's message table.
  if (text.find("message_pair") != std::string::npos) {
    // The outer brace of a table is tried too; another brace follows it instead of a literal, so
    // the search moves on to the inner pairs.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
      size_t value_at = at + 1;
      std::string english;
      std::string japanese;
      if (!read_literal(text, value_at, english) || value_at >= text.size() || text[value_at] != ',') {
        continue;
      }
      ++value_at;
      // Exactly two texts: a list of keywords is no pair.
      if (read_literal(text, value_at, japanese) && value_at < text.size() && text[value_at] == '}') {
        add_message(messages, english);
      }
    }
  }
  return messages;
}

std::set<std::string> messages_in_sources(const std::string& directory) {
  namespace fs = std::filesystem;
  std::set<std::string> messages;
  // Throws if the directory cannot be opened, so a wrong path does not pass for sources without
  // messages.
  for (fs::recursive_directory_iterator it(directory), end; it != end; ++it) {
    if (it->path().extension() != ".cpp") continue;
    for (const std::string& text : messages_in_source_text(read_file(it->path().string()))) {
      messages.insert(text);
    }
  }
  return messages;
}

}  // namespace nira_test
