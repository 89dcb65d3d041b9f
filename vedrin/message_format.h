// A console message being put together: a text with the placeholders
// %1%..%9% (and %% for a percent sign), the only directives our message
// texts use (a percent sign that starts neither stays as it is;
// printf-like directives are not read), filled with the arguments given by
// operator%:
//   message("redefinition of `%1%'") % name
// Strings go in as they are and integers in decimal, without a stream;
// anything else is written by its operator<<, the way a stream shows it.
// It is the one formatter of the program: console messages and the lines
// of the generated files alike go through it, so every number comes out in
// the same plain decimal.
// A wrong number of arguments, or a placeholder above %9%, is a programming
// error and raises format_mismatch (at the extra argument, or when a text
// with too few is asked for).
//
// A console message (made by message(), vedrin/message.h) keeps its English
// text: it is put into the run's language only when it is written, by the
// reporter that knows the language (append_to with the run's diagnostics).
// So making a message needs nothing of the run. A console message given as
// the argument of another is kept whole and put into the language with it.
#ifndef VEDRIN_MESSAGE_FORMAT_H
#define VEDRIN_MESSAGE_FORMAT_H

#include <array>
#include <cstddef>
#include <iosfwd>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vedrin {

// A text and its arguments that do not fit: a fault of the program, never
// of its input.
class format_mismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class run_diagnostics;

class message_format {
 public:
  // REQUIRES: `text` outlives the object (our texts are literals or
  // catalog entries, kept for the whole process).
  explicit message_format(const char* text);
  static message_format finished(std::string text);
  // A console message in English, to be put into the run's language when
  // it is written.
  static message_format translatable(const char* english);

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
      add_message(value);
    } else {
      std::ostringstream shown;
      shown << value;
      add(shown.str());
    }
    return *this;
  }

  // `plain` after the text, as it stands in every language (a lint
  // warning's switch). REQUIRES: every argument given.
  message_format& followed_by(std::string_view plain);

  // The text; a console message in English.
  std::string str() const;
  // The text, a console message in the language of `diagnostics`.
  std::string str(const run_diagnostics& diagnostics) const;
  // Appends the text to `line`, a console message in the language of
  // `diagnostics` (English when null); the reporter builds a whole line
  // this way.
  void append_to(std::string& line, const run_diagnostics* diagnostics = nullptr) const;

 private:
  message_format() = default;
  // Raises format_mismatch when the text has no place for another argument.
  void start_argument() const;
  void add(std::string_view argument);
  void add_signed(long long value);
  void add_unsigned(unsigned long long value);
  void add_message(const message_format& message);
  void check_complete() const;
  void append_argument(std::string& line, int index, const run_diagnostics* diagnostics) const;

  static constexpr int max_arguments = 9;
  const char* text_ = nullptr;  // null for a finished text
  // A finished text itself; otherwise the arguments one after the other,
  // argument i ending at ends_[i] (one string: no allocation per argument),
  // then the text that follows (followed_by).
  std::string filled_;
  std::array<std::size_t, max_arguments> ends_{};
  int expected_ = 0;  // the highest placeholder number in the text
  int given_ = 0;
  bool translatable_ = false;
  // The console messages given as arguments, in the order given; bit i of
  // the mask marks argument i+1 as the next of them (its place in filled_
  // is empty).
  unsigned nested_arguments_ = 0;
  std::vector<message_format> nested_;
};

// Writes the filled text, as str() gives it.
std::ostream& operator<<(std::ostream& out, const message_format& text);

}  // namespace vedrin

#endif
