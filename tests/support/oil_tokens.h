// A small stand-in for the OIL lexer, for grammar tests: it cuts a text into
// tokens of the OIL kinds with the keyword sets of this build, so a test can
// state its input as OIL text. It knows only what the grammar tests write:
// no comments, escapes, signs, universal character names or diagnostics.
// Every token is positioned in "test.oil" at the line on which it ends.
#ifndef NIRA_TESTS_SUPPORT_OIL_TOKENS_H
#define NIRA_TESTS_SUPPORT_OIL_TOKENS_H

#include <string>

#include "vedrin/token.h"

namespace nira_test {

vedrin::syntax::token_list oil_tokens(const std::string& text);

}  // namespace nira_test

#endif
