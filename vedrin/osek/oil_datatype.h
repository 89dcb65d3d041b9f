// The DATATYPE attribute type: a string naming a C type. The contents must
// be a C identifier that is no reserved word other than the basic type
// words (so "int" or "unsigned" pass, "void" or "printf" do not).
#ifndef VEDRIN_OSEK_OIL_DATATYPE_H
#define VEDRIN_OSEK_OIL_DATATYPE_H

#include <string>

#include "vedrin/osek/oil_string.h"

namespace vedrin {
namespace osek {

// Whether `word` may not name a data type.
bool is_forbidden_datatype_word(const std::string& word);

class oil_datatype : public oil_cpu::attr_param {
 public:
  class def : public text_attr_def {
   public:
    std::string type_name() const override { return "DATATYPE"; }
    // Diagnostics about the contents are placed at this definition.
    bool check_value(const syntax::token& value) const override;
  };
};

}  // namespace osek
}  // namespace vedrin

#endif
