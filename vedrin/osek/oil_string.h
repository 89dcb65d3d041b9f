// The STRING attribute type: any string literal; values keep its contents.
#ifndef VEDRIN_OSEK_OIL_STRING_H
#define VEDRIN_OSEK_OIL_STRING_H

#include <string>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// Reports "missing string literal before `%1%'" at a token that is not a
// string literal. Shared by the three text types.
void require_string_literal(const run_diagnostics& diagnostics, const syntax::token& value);

// The common part of STRING, SYMBOLNAME and DATATYPE definitions: no range,
// the name is child 2 of [type, with_auto, name, multiple, default, description, ;].
class text_attr_def : public oil_implementation::attr_def {
 public:
  void parse(const syntax::tree_array& clause) override;
};

class oil_string : public oil_cpu::attr_param {
 public:
  class def : public text_attr_def {
   public:
    std::string type_name() const override { return "STRING"; }
    // Always true once the token is a string literal.
    bool check_value(const syntax::token& value) const override;
  };
};

}  // namespace osek
}  // namespace vedrin

#endif
