// A console message being put together: a text with the placeholders
// %1%..%9% (and %% for a percent sign), the only directives our message
// texts use (a percent sign that starts neither stays as it is; boost's
// printf-like directives are not read), filled with the arguments given by
// operator%:
//   message("redefinition of `%1%'") % name
// Strings go in as they are and integers in decimal, without a stream;
// anything else is written by its operator<<, the way a stream shows it.
// A wrong number of arguments is the same programming error it is for
// boost::format and raises the same exceptions (boost::io::too_many_args at
// the extra argument, boost::io::too_few_args when the text is asked for).
#ifndef VEDRIN_MESSAGE_FORMAT_H
#define VEDRIN_MESSAGE_FORMAT_H

#include <array>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/format.hpp>

namespace vedrin {

class message_format {
 public:
  // REQUIRES: `text` outlives the object (our texts are literals or
  // catalog entries, kept for the whole process).
  explicit message_format(const char* text);
  // A text formatted elsewhere, taken whole.
  message_format(const boost::format& formatted);  // NOLINT: implicit on purpose
  static message_format finished(std::string text);

  template <class T>
  message_format& operator%(const T& value) {
    using plain = std::decay_t<T>;
    if constexpr (std::is_same_v<plain, std::string> || std::is_same_v<plain, std::string_view> ||
                  std::is_same_v<plain, const char*> || std::is_same_v<plain, char*>) {
      add(std::string_view(value));
    } else if constexpr (std::is_integral_v<plain> && !std::is_same_v<plain, bool> &&
                         sizeof(plain) > 1) {
      if constexpr (std::is_signed_v<plain>) {
        add_signed(value);
      } else {
        add_unsigned(value);
      }
    } else if constexpr (std::is_same_v<plain, message_format>) {
      add(value.str());
    } else {
      std::ostringstream shown;
      shown << value;
      add(shown.str());
    }
    return *this;
  }

  std::string str() const;
  // Appends the text to `line`; the reporter builds a whole line this way.
  void append_to(std::string& line) const;

 private:
  message_format() = default;
  void add(std::string_view argument);
  void add_signed(long long value);
  void add_unsigned(unsigned long long value);
  void check_complete() const;

  static constexpr int max_arguments = 9;
  const char* text_ = nullptr;  // null for a finished text
  // A finished text itself; otherwise the arguments one after the other,
  // argument i ending at ends_[i] (one string: no allocation per argument).
  std::string filled_;
  std::array<std::size_t, max_arguments> ends_{};
  int expected_ = 0;  // the highest placeholder number in the text
  int given_ = 0;
};

}  // namespace vedrin

#endif
