// Integer attribute types: number reading, ranges and lists, values.
#include "vedrin/osek/oil_integer.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <charconv>
#include <limits>
#include <typeinfo>

#include "vedrin/front_end_notes.h"
#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// The digits from `i` on (0-9, or 0-9, a-f and A-F for hex) as an unsigned
// 64-bit number; `overflow` when they do not fit even there. Moves `i`
// past every digit and answers the number of digits taken. Every integer
// value of a configuration passes here: the library's reader, with no
// division per digit.
std::size_t read_magnitude(std::string_view text, std::size_t& i, bool hex,
                           std::uint64_t& magnitude, bool& overflow) {
  const char* const first = text.data() + i;
  magnitude = 0;
  const std::from_chars_result read = std::from_chars(first, text.data() + text.size(), magnitude, hex ? 16 : 10);
  overflow = read.ec == std::errc::result_out_of_range;
  const std::size_t taken = static_cast<std::size_t>(read.ptr - first);
  i += taken;
  return taken;
}

template <class T>
bool fit(std::uint64_t magnitude, bool negative, T& value) {
  using limits = std::numeric_limits<T>;
  if (!negative) {
    if (magnitude > static_cast<std::uint64_t>(limits::max())) return false;
    value = static_cast<T>(magnitude);
    return true;
  }
  if (magnitude == 0) {
    value = 0;
    return true;
  }
  if (!limits::is_signed) return false;
  // |min| is max + 1 for the two's complement types.
  if (magnitude - 1 > static_cast<std::uint64_t>(limits::max())) return false;
  value = static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
  return true;
}

}  // namespace

template <class T>
number_reading read_integer(std::string_view text, T& value) {
  std::size_t i = 0;
  bool negative = false;
  const bool hex = text.size() >= 2 && text[0] == '0' && text[1] == 'x';
  if (hex) {
    i = 2;
  } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    i = 1;
  }
  std::uint64_t magnitude = 0;
  bool overflow = false;
  if (read_magnitude(text, i, hex, magnitude, overflow) == 0) {
    // "0x" without digits reads as the number 0 followed by an "x".
    return hex ? number_reading::left_over : number_reading::out_of_range;
  }
  if (i != text.size()) return number_reading::left_over;
  if (overflow || !fit(magnitude, negative, value)) return number_reading::out_of_range;
  return number_reading::ok;
}

template <class T>
T convert_integer(const run_diagnostics& diagnostics, const syntax::token& t) {
  T value = 0;
  switch (read_integer(t.value(), value)) {
    case number_reading::ok:
      return value;
    case number_reading::left_over:
      error_at(diagnostics, t.position, message("invalid attribute value `%1%'") % t.value());
    case number_reading::out_of_range:
      break;
  }
  error_at(diagnostics, t.position, message("`%1%' is out of range") % t.value());
}

template <>
const char* integer_keyword<std::int32_t>() { return "INT32"; }
template <>
const char* integer_keyword<std::uint32_t>() { return "UINT32"; }
template <>
const char* integer_keyword<std::int64_t>() { return "INT64"; }
template <>
const char* integer_keyword<std::uint64_t>() { return "UINT64"; }

namespace {

// convert_integer for a value of `owner`'s: the owner's diagnostics are
// found (a walk up to the model) only for a value it refuses.
template <class T, class Owner>
T convert_value(const Owner& owner, const syntax::token& t) {
  T value = 0;
  if (read_integer(t.value(), value) == number_reading::ok) return value;
  return convert_integer<T>(diagnostics_of(owner), t);
}

// number = [integer_literal] | [hex_literal]
template <class T>
T convert_number_clause(const run_diagnostics& diagnostics, const syntax::tree_node& number,
                        std::vector<std::string>& written) {
  const syntax::token& t = clause_token(node_array(number), 0);
  written.push_back(t.text());
  return convert_integer<T>(diagnostics, t);
}
}  // namespace

// range = [ "[", low, "..", high, "]" ] | [ "[", number_list, "]" ] | []
template <class T>
void oil_integer<T>::def::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_implementation::attr_def::parse(clause);
  set_name(clause_token(clause_array(clause, 3), 0).text());
  const syntax::tree_array& range = clause_array(clause, 2);
  values_.clear();
  written_.clear();
  is_range_ = false;
  if (range.empty()) return;
  const syntax::token* dots = range.size() == 5 ? syntax::get_token(range[2]) : nullptr;
  if (dots && dots->kind == oil_syntax::range) {
    const T low = convert_number_clause<T>(diagnostics, range[1], written_);
    const T high = convert_number_clause<T>(diagnostics, range[3], written_);
    is_range_ = true;
    values_ = {low, high};
    if (high < low)
      error_at(diagnostics, position(), message("upper bound is less than lower bound"));
    return;
  }
  // number_list = number "," number_list | number
  for_each_list_item(clause_array(range, 1), [&](const syntax::tree_node& number) {
    values_.push_back(convert_number_clause<T>(diagnostics, number, written_));
  });
}

template <class T>
bool oil_integer<T>::def::check_value(const syntax::token& value) const {
  return admits(convert_value<T>(*this, value));
}

template <class T>
bool oil_integer<T>::def::admits(T value) const {
  if (values_.empty()) return true;
  if (is_range_) return values_[0] <= value && value <= values_[1];
  return std::find(values_.begin(), values_.end(), value) != values_.end();
}

template <class T>
const std::string& oil_integer<T>::def::default_parameter_text() const {
  if (!canonical_default_known_) {
    T value = 0;
    canonical_default_ = read_integer(default_value(), value) == number_reading::ok
                             ? boost::lexical_cast<std::string>(value)
                             : default_value();  // AUTO
    canonical_default_known_ = true;
  }
  return canonical_default_;
}

// The bounds as the definition writes them, or the type's own limits.
template <class T>
std::string oil_integer<T>::def::allowed_values() const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  if (written_.empty()) {
    return (message("a value from %1% to %2%") %
            boost::lexical_cast<std::string>(std::numeric_limits<T>::min()) %
            boost::lexical_cast<std::string>(std::numeric_limits<T>::max()))
        .str(diagnostics);
  }
  if (is_range_)
    return (message("a value from %1% to %2%") % written_[0] % written_[1]).str(diagnostics);
  return (message("one of %1%") % name_list(written_)).str(diagnostics);
}

// Every integer value passes here: it is read once, while it is checked,
// and its canonical text is written straight into a buffer (a stream-based
// conversion cost more than the rest of the parameter). Both write plain
// decimal with a leading minus sign.
template <class T>
bool oil_integer<T>::accept_value(const oil_implementation::attr_def& definition,
                                  const syntax::token& value) {
  // A definition of another class checks in its own way; parse converts
  // the value after it.
  if (typeid(definition) != typeid(def)) return definition.check_value(value);
  const T number = convert_value<T>(*this, value);
  if (!static_cast<const def&>(definition).admits(number)) return false;
  set_number_text(number);
  return true;
}

template <class T>
void oil_integer<T>::set_number_text(T value) {
  set_value_text(integer_text(value));
}

// Under its own definition class a value has its text from accept_value.
template <class T>
void oil_integer<T>::parse(const syntax::tree_array& clause) {
  oil_cpu::attr_param::parse(clause);
  if (is_auto() || typeid(*definition()) == typeid(def)) return;
  set_number_text(convert_value<T>(*this, parameter_value_token(clause)));
}

template class oil_integer<std::int32_t>;
template class oil_integer<std::uint32_t>;
template class oil_integer<std::int64_t>;
template class oil_integer<std::uint64_t>;

template number_reading read_integer(std::string_view, std::int32_t&);
template number_reading read_integer(std::string_view, std::uint32_t&);
template number_reading read_integer(std::string_view, std::int64_t&);
template number_reading read_integer(std::string_view, std::uint64_t&);
template std::int32_t convert_integer(const run_diagnostics&, const syntax::token&);
template std::uint32_t convert_integer(const run_diagnostics&, const syntax::token&);
template std::int64_t convert_integer(const run_diagnostics&, const syntax::token&);
template std::uint64_t convert_integer(const run_diagnostics&, const syntax::token&);

}  // namespace osek
}  // namespace vedrin
