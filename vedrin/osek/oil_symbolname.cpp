#include "vedrin/osek/oil_symbolname.h"

#include "vedrin/osek/reserved_names.h"

namespace vedrin {
namespace osek {

// The check sees the contents as if they were an identifier at the value.
bool oil_symbolname::def::check_value(const syntax::token& value) const {
  require_string_literal(value);
  check_reserved_name(value);
  return true;
}

}  // namespace osek
}  // namespace vedrin
