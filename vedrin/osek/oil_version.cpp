// The OIL_VERSION statement, read twice: once by a pre-scan of the first
// tokens (the factory needs the version before the parser exists) and once
// as the first section of the parse tree.
#include "vedrin/osek/oil_version.h"

#include <cstddef>
#include <initializer_list>

#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/text_iterator.h"

namespace vedrin {
namespace osek {

// REQUIRES: the version_statement clause [OIL_VERSION, =, version, description, ;].
void oil_version::parse(const syntax::tree_array& clause) {
  set_name(clause_token(clause, 2).text());
  parse_description(clause_array(clause, 3));
}

namespace {

bool kinds_are(const syntax::token_list& tokens, std::initializer_list<int> kinds) {
  if (tokens.size() < kinds.size()) return false;
  std::size_t i = 0;
  for (int kind : kinds) {
    if (tokens[i++].kind != kind) return false;
  }
  return true;
}

}  // namespace

// The version is read before the main factory exists (the factory is made
// with it), so the pre-scan cuts the first tokens with a lexer of its own.
void oil_version::prescan(const run_diagnostics& diagnostics, const source_text& text,
                          bool shift_jis) {
  oil_syntax::separator separator(diagnostics, shift_jis);
  syntax::text_iterator next(text, false);
  const syntax::text_iterator end(text, true);
  syntax::token_list tokens;
  syntax::token t;
  while (tokens.size() < 6 && separator.next_token(next, end, t)) tokens.append(t);

  using namespace oil_syntax;
  if (kinds_are(tokens, {version_keyword, assign, string_literal, semicolon})) {
    set_name(tokens[2].text());
  } else if (kinds_are(tokens, {version_keyword, assign, string_literal, colon, string_literal,
                                semicolon})) {
    set_name(tokens[2].text());
    set_description(tokens[4].text());
  } else {
    set_name(std::string());
  }
}

}  // namespace osek
}  // namespace vedrin
