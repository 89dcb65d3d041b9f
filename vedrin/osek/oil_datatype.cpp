/*
 * Decides whether the text of a DATATYPE string can name a C type. check_value tests the whole
 * word against the reserved names first, then its leading character, then every character. A bad
 * text is told through error_at, not through the result.
 */
#include "vedrin/osek/oil_datatype.h"

#include <cctype>
#include <set>

#include "vedrin/message.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/reserved_names.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// The C reserved words that build type names.
const std::set<std::string>& type_words() {
  static const std::set<std::string> words = {
      "_Bool", "_Complex", "char",   "short",    "int",  "long",    "float",   "double",
      "signed", "unsigned", "const", "volatile", "static", "auto", "register"};
  return words;
}

// isalpha is undefined for a negative char, so the cast keeps bytes above 127 in range.
bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

bool is_forbidden_datatype_word(const std::string& word) {
  // A C word is settled here: "int" is a type word and returns false before the C++ test can
  // refuse it, while "void" returns true.
  if (is_c_reserved_word(word)) return type_words().count(word) == 0;
  return is_cxx_reserved_word(word) || is_c_predefined_macro(word) || word == "__cplusplus" ||
         is_std_c_library_identifier(word);
}

bool oil_datatype::def::check_value(const syntax::token& value) const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  require_string_literal(diagnostics, value);
  const std::string& text = value.text();
  if (is_forbidden_datatype_word(text)) {
    error_at(diagnostics, position(), message("`%1%' is reserved word in language C++") % text);
  }
  // An empty text names no type either.
  if (text.empty() || !is_name_start(text[0])) {
    error_at(diagnostics, position(), message("invalid attribute value `%1%'") % text);
  }
  // Digits pass here but not in front: "my type" gets this far and fails at the space.
  for (char c : text) {
    if (!is_name_char(c))
      error_at(diagnostics, position(), message("invalid datatype value `%1%'") % text);
  }
  return true;
}

}  // namespace osek
}  // namespace vedrin
