// The four integer attribute types (INT32, UINT32, INT64, UINT64) as one
// template over the value type. Values are read as decimal (with an
// optional sign) or as hexadecimal after "0x", and kept as canonical
// decimal text, so a module reading "0x1F" sees "31".
#ifndef VEDRIN_OSEK_OIL_INTEGER_H
#define VEDRIN_OSEK_OIL_INTEGER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// What reading a number text found.
enum class number_reading { ok, left_over, out_of_range };

// Reads `text` as a T without reporting. A minus sign before a non-zero
// value of an unsigned type is out of range (it never wraps around).
template <class T>
number_reading read_integer(std::string_view text, T& value);

// Reads the token's text as a T; characters after the number are the error
// "invalid attribute value `%1%'", no number or one that does not fit T is
// "`%1%' is out of range", both at the token.
template <class T>
T convert_integer(const run_diagnostics& diagnostics, const syntax::token& t);

// The OIL type keyword of T ("INT32", "UINT32", "INT64", "UINT64").
template <class T>
const char* integer_keyword();
template <>
const char* integer_keyword<std::int32_t>();
template <>
const char* integer_keyword<std::uint32_t>();
template <>
const char* integer_keyword<std::int64_t>();
template <>
const char* integer_keyword<std::uint64_t>();

template <class T>
class oil_integer : public oil_cpu::attr_param {
 public:
  class def : public oil_implementation::attr_def {
   public:
    // [type, with_auto, range, name, multiple, default, description, ;]
    void parse(const syntax::tree_array& clause) override;
    std::string type_name() const override { return integer_keyword<T>(); }
    bool check_value(const syntax::token& value) const override;
    // Whether the definition's range or list admits the value.
    bool admits(T value) const;
    const std::string& default_parameter_text() const override;
    std::string allowed_values() const override;

    // [low, high] for a range; the listed values otherwise; empty when
    // the definition restricts nothing.
    const std::vector<T>& values() const { return values_; }

   private:
    bool is_range_ = false;
    std::vector<T> values_;
    std::vector<std::string> written_;  // values_ as written (0x7FF stays hex)
    // Every object that omits the attribute takes this text; read it once.
    mutable std::string canonical_default_;
    mutable bool canonical_default_known_ = false;
  };

  void parse(const syntax::tree_array& clause) override;

 protected:
  bool accept_value(const oil_implementation::attr_def& definition,
                    const syntax::token& value) override;

 private:
  void set_number_text(T value);
};

using oil_int32 = oil_integer<std::int32_t>;
using oil_uint32 = oil_integer<std::uint32_t>;
using oil_int64 = oil_integer<std::int64_t>;
using oil_uint64 = oil_integer<std::uint64_t>;

extern template class oil_integer<std::int32_t>;
extern template class oil_integer<std::uint32_t>;
extern template class oil_integer<std::int64_t>;
extern template class oil_integer<std::uint64_t>;

}  // namespace osek
}  // namespace vedrin

#endif
