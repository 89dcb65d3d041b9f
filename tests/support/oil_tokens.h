// OIL text to tokens for grammar tests, through the program's own lexer, so
// a test can state its input as OIL text. The text is one file, "test.oil",
// one source line per line of the text; every token is positioned at the
// line on which it ends.
#ifndef NIRA_TESTS_SUPPORT_OIL_TOKENS_H
#define NIRA_TESTS_SUPPORT_OIL_TOKENS_H

#include <string>

#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/token.h"

namespace nira_test {

vedrin::syntax::token_list oil_tokens(const std::string& text);

// The model context of a run without options with the program's modules,
// and the object and reference type keywords it gives the lexer.
const vedrin::osek::model_context& installed_context();
const vedrin::osek::oil_syntax::module_keywords& installed_keywords();
// That run's diagnostics: English, for a test that reports nothing or
// checks English lines.
const vedrin::run_diagnostics& english_diagnostics();

}  // namespace nira_test

#endif
