// Names written in an OIL file end up as C identifiers in the generated
// sources, so every plain identifier is compared with the reserved words,
// predefined macros and reserved identifiers of C and C++ and with the
// identifiers of the standard C library. The comparison is exact and
// case-sensitive.
#ifndef VEDRIN_OSEK_RESERVED_NAMES_H
#define VEDRIN_OSEK_RESERVED_NAMES_H

#include <cstddef>
#include <string>
#include <string_view>

#include "vedrin/osek/word_table.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/token.h"

namespace vedrin {
namespace osek {

// Reports at most one diagnostic per rule, at the token's position: errors
// for C reserved words, C predefined macros, "__cplusplus", "__func__" and
// "__VA_ARGS__"; warnings for C++ reserved words, a leading underscore,
// standard C library names and a doubled underscore.
void check_reserved_name(const run_diagnostics& diagnostics, const syntax::token& t);

// The lists a word is on, as bits.
enum reserved_list : unsigned {
  c_reserved_word_list = 1,
  c_predefined_macro_list = 2,
  cxx_reserved_word_list = 4,
  std_c_library_list = 8,
};
// Every word of the four lists once, with the lists it is on as its
// number, for the lexer: it copies the table and adds the keywords to it,
// so that one look-up per identifier answers both whether it is a keyword
// and which lists hold it.
const word_table& reserved_word_table();
// check_reserved_name for a caller that has looked up `lists` (the lists
// the token's text is on) already.
void check_reserved_name(const run_diagnostics& diagnostics, const syntax::token& t,
                         unsigned lists);

// Whether `text` has two underscores in a row. Names are short, and the
// lexer asks about every one: a plain loop over every second character
// (each pair holds one of them) instead of a library search.
inline bool has_doubled_underscore(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); i += 2) {
    if (text[i] == '_' && (text[i - 1] == '_' || (i + 1 < text.size() && text[i + 1] == '_'))) {
      return true;
    }
  }
  return false;
}
// Whether any rule of check_reserved_name may apply to `text` on `lists`:
// every rule needs a list, a leading underscore or a doubled one, and most
// names have none of them.
inline bool may_be_reserved(std::string_view text, unsigned lists) {
  return lists != 0 || (!text.empty() && text[0] == '_') || has_doubled_underscore(text);
}

// The word lists, also used by the DATATYPE attribute type.
bool is_c_reserved_word(const std::string& word);
bool is_c_predefined_macro(const std::string& word);
bool is_cxx_reserved_word(const std::string& word);
bool is_std_c_library_identifier(const std::string& word);

// The number of distinct words in each list (a guard against copying slips).
std::size_t c_reserved_word_count();
std::size_t c_predefined_macro_count();
std::size_t cxx_reserved_word_count();
std::size_t std_c_library_identifier_count();

}  // namespace osek
}  // namespace vedrin

#endif
