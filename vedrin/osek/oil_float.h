// The FLOAT attribute type: single-precision values, optionally limited to
// a range. Values keep the text as written.
#ifndef VEDRIN_OSEK_OIL_FLOAT_H
#define VEDRIN_OSEK_OIL_FLOAT_H

#include <string>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// Reads `t`'s text as a decimal floating number rounded to single
// precision. Characters after the number are the error "invalid attribute
// value `%1%'" at the token; a value beyond the largest finite
// single-precision magnitude answers false.
bool convert_float(const run_diagnostics& diagnostics, const syntax::token& t, float& value);

class oil_float : public oil_cpu::attr_param {
 public:
  class def : public oil_implementation::attr_def {
   public:
    // [FLOAT, with_auto, range, name, multiple, default, description, ;]
    void parse(const syntax::tree_array& clause) override;
    std::string type_name() const override { return "FLOAT"; }
    bool check_value(const syntax::token& value) const override;
    std::string allowed_values() const override;

    float lower() const { return lower_; }
    float upper() const { return upper_; }

   private:
    float lower_ = 0;
    float upper_ = 0;
    std::string written_lower_, written_upper_;  // empty without a range
  };
};

}  // namespace osek
}  // namespace vedrin

#endif
