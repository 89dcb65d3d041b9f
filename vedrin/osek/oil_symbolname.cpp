#include "vedrin/osek/oil_symbolname.h"

#include "vedrin/osek/model_context.h"
#include "vedrin/osek/reserved_names.h"

namespace vedrin {
namespace osek {

// The check sees the contents as if they were an identifier at the value.
bool oil_symbolname::def::check_value(const syntax::token& value) const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  require_string_literal(diagnostics, value);
  check_reserved_name(diagnostics, value);
  return true;
}

}  // namespace osek
}  // namespace vedrin
