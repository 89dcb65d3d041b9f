// STRING definitions and the parts the text types share.
#include "vedrin/osek/oil_string.h"

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

// Takes a text attribute's name from its parsed clause and tests values by token kind alone,
// reporting a mismatch at the value's own position.
void require_string_literal(const run_diagnostics& diagnostics, const syntax::token& value) {
  if (value.kind != oil_syntax::string_literal) {
    error_at(diagnostics, value.position,
             message("missing string literal before `%1%'") % value.value());
  }
}

// The base parse runs first, so the name set here is the one that stays. Index 2 counts from zero
// and must follow the clause's child order.
void text_attr_def::parse(const syntax::tree_array& clause) {
  oil_implementation::attr_def::parse(clause);
  set_name(clause_token(clause_array(clause, 2), 0).text());
}

// A wrong kind is reported through the diagnostics, never by a false result. An empty `""` passes,
// since the lexer gives it the string literal kind too.
bool oil_string::def::check_value(const syntax::token& value) const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  require_string_literal(diagnostics, value);
  return true;
}

}  // namespace osek
}  // namespace vedrin
