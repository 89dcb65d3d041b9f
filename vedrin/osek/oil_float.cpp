// FLOAT values and ranges.
#include "vedrin/osek/oil_float.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// Checks FLOAT text, converts it to single precision and tests it against a definition's bounds. A
// definition's parse stores the bounds twice, as numbers for check_value and as written text for
// allowed_values. The bounds and the values tested go through the same convert_float, which scans
// the text's form first and lets strtod compute the number afterwards.
std::size_t skip_digits(const std::string& text, std::size_t i) {
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

// The length of the leading decimal number: sign, digits, fraction,
// exponent; 0 when there is no digit before the exponent.
std::size_t number_length(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integer_end = skip_digits(text, i);
  std::size_t end = integer_end;
  bool digits = integer_end > i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction_end = skip_digits(text, end + 1);
    // A dot counts with digits on either side, so "1." and ".5" pass while "." alone gives 0.
    if (digits || fraction_end > end + 1) {
      digits = true;
      end = fraction_end;
    }
  }
  if (!digits) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const std::size_t exponent_end = skip_digits(text, e);
    // An exponent without digits is left out: "1e+" has length 1, which the caller sees as
    // trailing characters.
    if (exponent_end > e) end = exponent_end;
  }
  return end;
}

}  // namespace

bool convert_float(const run_diagnostics& diagnostics, const syntax::token& t, float& value) {
  const std::string& text = t.text();
  const std::size_t length = number_length(text);
  // strtod alone would also accept forms such as "inf" or "0x1"; the scan stops short of their
  // end.
  if (length != text.size()) {
    error_at(diagnostics, t.position, message("invalid attribute value `%1%'") % text);
  }
  // strtod sets errno on a range error but never clears it.
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  const double largest = std::numeric_limits<float>::max();
  // ERANGE also reports underflow, where the result is near zero; the 1.0 test lets that pass.
  // 1e39 fits a double but exceeds the largest float, so it fails here, before the cast and with
  // `value` untouched.
  if ((errno == ERANGE && std::fabs(read) > 1.0) || std::fabs(read) > largest) return false;
  value = static_cast<float>(read);
  return true;
}

// range = [ "[", low, "..", high, "]" ] | []
void oil_float::def::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_implementation::attr_def::parse(clause);
  set_name(clause_token(clause_array(clause, 3), 0).text());
  // Without a range these bounds admit every finite float, so check_value needs no special case.
  lower_ = -std::numeric_limits<float>::max();
  upper_ = std::numeric_limits<float>::max();
  written_lower_.clear();
  written_upper_.clear();
  const syntax::tree_array& range = clause_array(clause, 2);
  if (range.empty()) return;
  const syntax::token& low = clause_token(range, 1);
  const syntax::token& high = clause_token(range, 3);
  written_lower_ = low.value();
  written_upper_ = high.value();
  if (!convert_float(diagnostics, low, lower_))
    error_at(diagnostics, low.position, message("`%1%' is out of range") % low.value());
  if (!convert_float(diagnostics, high, upper_)) {
    error_at(diagnostics, high.position, message("`%1%' is out of range") % high.value());
  }
  // Equal bounds are accepted and allow one value.
  if (upper_ < lower_)
    error_at(diagnostics, position(), message("upper bound is less than lower bound"));
}

std::string oil_float::def::allowed_values() const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  // Both texts are set together, so testing one is enough.
  if (written_lower_.empty())
    return lookup(diagnostics, "a number with a decimal point (1.0, not 1)");
  return (message("a number with a decimal point from %1% to %2%") % written_lower_ %
          written_upper_)
      .str(diagnostics);
}

bool oil_float::def::check_value(const syntax::token& value) const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  float v = 0;
  // Both bounds are inclusive. Since value and bound are rounded alike, 0.1 meets a lower bound
  // written 0.1.
  return convert_float(diagnostics, value, v) && lower_ <= v && v <= upper_;
}

}  // namespace osek
}  // namespace vedrin
