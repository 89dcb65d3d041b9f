/*
 * Checks by text matching that what an OIL configuration declares turns up in the generated header
 * and dbc files. The OIL text is blanked of comments, split into words and searched for
 * declarations. The three output files are read once into sets of names, and each declared object
 * is then looked up in the sets its type calls for. Names are compared as whole words, so SPEED is
 * not found inside SPEED_LIMIT. A warning that names an object takes it out of the check before
 * any lookup.
 */
#include "support/carried_objects.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "support/output_compile.h"
#include "support/process.h"

namespace nira_test {

namespace {

bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with its comments and preprocessor lines blanked out, line ends
// kept, so that the line of each remaining byte stays what it was.
std::string code_only(const std::string& text) {
  std::string code = text;
  std::size_t i = 0;
  bool line_start = true;
  while (i < code.size()) {
    if (code[i] == '\n') {
      line_start = true;
      ++i;
      continue;
    }
    // line_start survives leading blanks and a block comment, so an indented '#' still opens a
    // directive, while a '#' after other code does not.
    const bool directive = line_start && code[i] == '#';
    const bool line_comment = code.compare(i, 2, "//") == 0;
    if (directive || line_comment) {
      while (i < code.size() && code[i] != '\n') code[i++] = ' ';
      continue;
    }
    if (code.compare(i, 2, "/*") == 0) {
      const std::size_t end = code.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? code.size() : end + 2;
      for (; i < stop; ++i) {
        if (code[i] != '\n') code[i] = ' ';
      }
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(code[i]))) line_start = false;
    ++i;
  }
  return code;
}

struct word {
  std::string text;  // an identifier, or one punctuation character
  int line;
};

// Punctuation is split one character at a time, so "SPEED{" gives SPEED and "{" just as "SPEED {"
// does. A newline is never part of an identifier, so counting it here keeps every word's line
// right.
std::vector<word> words_of(const std::string& code) {
  std::vector<word> words;
  int line = 1;
  for (std::size_t i = 0; i < code.size();) {
    if (code[i] == '\n') ++line;
    if (identifier_char(code[i])) {
      const std::size_t start = i;
      while (i < code.size() && identifier_char(code[i])) ++i;
      words.push_back({code.substr(start, i - start), line});
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(code[i]))) words.push_back({std::string(1, code[i]), line});
    ++i;
  }
  return words;
}

std::set<std::string> identifiers(const std::string& text) {
  std::set<std::string> found;
  for (const word& w : words_of(text)) {
    if (identifier_char(w.text[0])) found.insert(w.text);
  }
  return found;
}

// The second word of each line that starts with `first` (" SG_ NAME ...",
// "#define NAME ...").
std::set<std::string> second_words(const std::string& text, const std::string& first) {
  // Words end at white space only: "#define F(x) 1" yields "F(x)", not F.
  std::set<std::string> found;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string a, b;
    if (words >> a >> b && a == first) found.insert(b);
  }
  return found;
}

// A MESSAGE is carried whole, or as pieces NAME_1, NAME_2... when it
// straddles a byte boundary.
bool carries_message(const std::vector<std::string>& macros, const std::string& name) {
  for (const std::string& macro : macros) {
    if (macro == name) return true;
    // The size test demands at least one character after the underscore, since all_of is true for
    // an empty range. For SPEED, the macro SPEED_1 passes; SPEED_ and SPEED_LIMIT do not.
    if (macro.size() > name.size() + 1 && macro.compare(0, name.size() + 1, name + "_") == 0 &&
        std::all_of(macro.begin() + name.size() + 1, macro.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      return true;
    }
  }
  return false;
}

bool warned_about(const std::string& diagnostics, const std::string& name) {
  std::istringstream lines(diagnostics);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find(": warning: ") != std::string::npos && identifiers(line).count(name)) return true;
  }
  return false;
}

// A flag stays false when the text read for its file is empty, and missing_part then skips the
// checks against that file.
struct output_files {
  bool api = false, def = false, dbc = false;
  std::vector<std::string> access_macros;
  std::set<std::string> def_macros;
  std::set<std::string> dbc_signals;
  std::set<std::string> dbc_words;
  std::set<std::string> dbc_nodes;  // the BU_ line
};

output_files read_output(const std::string& output_dir) {
  output_files out;
  const std::string api = read_file(output_dir + "/can_com_api.h");
  const std::string def = read_file(output_dir + "/can_com_def.h");
  const std::string dbc = read_file(output_dir + "/can_com.dbc");
  out.api = !api.empty();
  out.def = !def.empty();
  out.dbc = !dbc.empty();
  out.access_macros = access_macros(api);
  out.def_macros = second_words(def, "#define");
  out.dbc_signals = second_words(dbc, "SG_");
  out.dbc_words = identifiers(dbc);
  const std::size_t nodes = dbc.find("\nBU_:");
  if (nodes != std::string::npos) {
    // The match is five characters long and begins with a newline, so the search for the line's
    // end starts one further on. With the match at 10 and the next newline at 19, four characters
    // from 15 are taken. If no newline follows, substr stops at the end of the text.
    out.dbc_nodes = identifiers(dbc.substr(nodes + 5, dbc.find('\n', nodes + 1) - nodes - 5));
  }
  return out;
}

// What the output lacks of `object`, or "" when it carries it.
std::string missing_part(const declared_object& object, const output_files& out) {
  if (object.type == "MESSAGE") {
    if (out.api && !carries_message(out.access_macros, object.name)) return "no access macro in can_com_api.h";
    if (out.dbc && !out.dbc_signals.count(object.name)) return "no signal in can_com.dbc";
  } else if (object.type == "IPDU") {
    if (out.dbc && !out.dbc_words.count(object.name)) return "not in can_com.dbc";
  } else if (object.type == "CANNODE") {
    if (out.def && !out.def_macros.count(object.name)) return "no node macro in can_com_def.h";
    // Looked up in the BU_ line alone, because a node's name elsewhere in the dbc would not show
    // that the node is declared.
    if (out.dbc && !out.dbc_nodes.count(object.name)) return "no node in can_com.dbc";
  }
  // Types without a branch above, such as NETWORKMESSAGE, also end here and are not reported.
  return "";
}

// A type added here must also be in the set inside declared_objects, or its objects are never
// seen.
const std::set<std::string>& single_object_types() {
  static const std::set<std::string> types = {"CANDRV", "CANCOM", "CANNM", "CANCOMMON"};
  return types;
}

}  // namespace

std::vector<declared_object> declared_objects(const std::string& oil_text) {
  static const std::set<std::string> types = {"CANDRV", "CANCOM",  "CANNM",   "CANCOMMON",
                                              "CANNODE", "IPDU", "MESSAGE", "NETWORKMESSAGE"};
  std::vector<declared_object> objects;
  const std::vector<word> words = words_of(code_only(oil_text));
  // Written as i + 2 < size because size() - 2 would wrap around for a list of fewer than two
  // words.
  for (std::size_t i = 0; i + 2 < words.size(); ++i) {
    // The brace tells a declaration from a reference: "MESSAGE = SPEED;" fails on its second word.
    if (types.count(words[i].text) && identifier_char(words[i + 1].text[0]) && words[i + 2].text == "{") {
      objects.push_back({words[i].text, words[i + 1].text, words[i].line});
    }
  }
  return objects;
}

std::vector<std::string> uncarried_objects(const std::string& oil_text, const std::string& output_dir,
                                           const std::string& diagnostics) {
  const output_files out = read_output(output_dir);
  std::vector<std::string> missing;
  // The pointers refer to elements of `objects`, which is const and so never reallocates while
  // they are in use.
  std::map<std::string, const declared_object*> first_of_type;
  const std::vector<declared_object> objects = declared_objects(oil_text);
  for (const declared_object& object : objects) {
    if (warned_about(diagnostics, object.name)) continue;
    const std::string where = object.type + " " + object.name + " (line " + std::to_string(object.line) + "): ";
    if (single_object_types().count(object.type)) {
      // emplace keeps the entry already there, so with CANCOM A, B and C both B and C are reported
      // against A. An object skipped for a warning never becomes the first.
      auto first = first_of_type.emplace(object.type, &object);
      if (!first.second) missing.push_back(where + "the tables hold only " + first.first->second->name);
      continue;
    }
    const std::string part = missing_part(object, out);
    if (!part.empty()) missing.push_back(where + part);
  }
  return missing;
}

}  // namespace nira_test
