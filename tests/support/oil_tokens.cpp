#include "support/oil_tokens.h"

#include <cctype>
#include <memory>
#include <set>

#include "vedrin/osek/oil_token_kind.h"

namespace nira_test {

namespace kind = vedrin::osek::oil_syntax;
using vedrin::syntax::token;
using vedrin::syntax::token_list;

namespace {

int word_kind(const std::string& word) {
  static const std::set<std::string> objects{"CANDRV", "CANCOMMON", "CANNODE", "CANNM",
                                             "CANCOM", "IPDU",      "MESSAGE", "NETWORKMESSAGE"};
  static const std::set<std::string> types{"UINT32", "INT32",   "UINT64",  "INT64",
                                           "FLOAT",  "ENUM",    "STRING",  "BOOLEAN",
                                           "DATATYPE", "SYMBOLNAME"};
  if (word == "TRUE" || word == "FALSE") return kind::boolean_keyword;
  if (word == "OIL_VERSION") return kind::version_keyword;
  if (word == "IMPLEMENTATION" || word == "CPU") return kind::section_keyword;
  if (objects.count(word)) return kind::object_keyword;
  if (types.count(word)) return kind::type_keyword;
  const std::string suffix = "_TYPE";
  if (word.size() > suffix.size() && word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0 &&
      objects.count(word.substr(0, word.size() - suffix.size()))) {
    return kind::reference_keyword;
  }
  return kind::identifier;
}

int punctuation_kind(char c) {
  switch (c) {
    case '{': return kind::left_brace;
    case '}': return kind::right_brace;
    case '[': return kind::left_bracket;
    case ']': return kind::right_bracket;
    case ',': return kind::comma;
    case ':': return kind::colon;
    case ';': return kind::semicolon;
    case '=': return kind::assign;
    default: return kind::other;
  }
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

token_list oil_tokens(const std::string& text) {
  auto file = std::make_shared<const std::string>("test.oil");
  token_list tokens;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (c == '\n') ++line;
      ++i;
      continue;
    }
    token t;
    std::size_t start = i;
    if (c == '"') {
      std::size_t close = text.find('"', i + 1);
      if (close == std::string::npos) close = text.size();
      t.kind = kind::string_literal;
      t.value_ = text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else if (c == '.' && i + 1 < text.size() && text[i + 1] == '.') {
      t.kind = kind::range;
      i += 2;
    } else if (is_digit(c)) {
      t.kind = kind::integer_literal;
      if (c == '0' && i + 1 < text.size() && text[i + 1] == 'x') {
        t.kind = kind::hex_literal;
        i += 2;
        while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) ++i;
      } else {
        while (i < text.size() && is_digit(text[i])) ++i;
        if (i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
          t.kind = kind::float_literal;
          ++i;
          while (i < text.size() && is_digit(text[i])) ++i;
        }
      }
    } else if (is_word(c)) {
      while (i < text.size() && is_word(text[i])) ++i;
      t.kind = word_kind(text.substr(start, i - start));
    } else {
      t.kind = punctuation_kind(c);
      ++i;
    }
    if (t.kind != kind::string_literal) t.value_ = text.substr(start, i - start);
    for (std::size_t j = start; j < i && j < text.size(); ++j) line += text[j] == '\n';
    t.position = vedrin::source_position(file, line);
    tokens.push_back(std::move(t));
  }
  return tokens;
}

}  // namespace nira_test
