// Bilingual console texts. Every text is written in English in the code and
// looked up in the language of the run's diagnostics when it is used (a
// message when the reporter writes it); with Japanese selected, the modules'
// tables and then the main catalog give the Japanese text, keyed by the
// English text itself. Japanese texts live in the source as UTF-8 and are
// converted once to CP932 (Shift-JIS), the encoding of all our output.
#ifndef VEDRIN_MESSAGE_H
#define VEDRIN_MESSAGE_H

#include <cstddef>
#include <string>

#include "vedrin/cp932.h"
#include "vedrin/message_format.h"

namespace vedrin {

class run_diagnostics;

// The English text itself, or its translation in the language of the run's
// diagnostics. The answer stays valid until the program exits.
const char* lookup(const run_diagnostics& diagnostics, const char* english);

// The console message `english` to be filled in:
// message("redefinition of `%1%'") % name. It is put into the run's
// language as it is written (vedrin/message_format.h).
message_format message(const char* english);

// One pair of a translation table; the Japanese text is UTF-8.
struct message_pair {
  const char* english;
  const char* japanese;
};

// One stage's or one module's texts, kept beside its code.
struct message_table {
  const message_pair* begin;
  const message_pair* end;
};

// The table of a whole array of pairs; constant, so a module's row can
// point at it before the program starts.
template <std::size_t N>
constexpr message_table table_of(const message_pair (&pairs)[N]) {
  return {pairs, pairs + N};
}

// Finds `english` by content in the table (first pair wins) and answers the
// CP932 form of its Japanese text, or `english` itself when unknown or the
// language is 0.
const char* lookup_in_table(const message_table& table, const char* english, int language);

// The CP932 bytes of a UTF-8 literal, converted once and kept for the rest
// of the program (cached by the literal's address). Use it for every
// Japanese text that enters generated files or the console.
const char* cp932(const char* utf8);

// The plain conversions, without caching, are in vedrin/cp932.h.

}  // namespace vedrin

#endif
