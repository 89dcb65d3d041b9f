// The SYMBOLNAME attribute type: a string whose contents become a C name,
// so they pass the same reserved-name check as identifiers.
#ifndef VEDRIN_OSEK_OIL_SYMBOLNAME_H
#define VEDRIN_OSEK_OIL_SYMBOLNAME_H

#include <string>

#include "vedrin/osek/oil_string.h"

namespace vedrin {
namespace osek {

class oil_symbolname : public oil_cpu::attr_param {
 public:
  class def : public text_attr_def {
   public:
    std::string type_name() const override { return "SYMBOLNAME"; }
    bool check_value(const syntax::token& value) const override;
  };
};

}  // namespace osek
}  // namespace vedrin

#endif
