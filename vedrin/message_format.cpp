/*
 * Holds a message text with numbered placeholders and its arguments, and puts them together only
 * when the line is written, so the language can be chosen that late. Constructing scans the text
 * for the highest placeholder, the add functions store arguments in order, and append_to walks the
 * text, or its translation, and copies them in. Plain arguments lie end to end in filled_, divided
 * by ends_; messages given as arguments wait in nested_. Too many or too few arguments throw
 * format_mismatch.
 */
#include "vedrin/message_format.h"

#include <cstring>
#include <ostream>
#include <utility>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

namespace {

// The placeholder number at text[i] == '%' (1 to 9) with its length, or 0
// for "%%" and for a percent sign that starts no placeholder.
struct placeholder {
  int number;
  std::size_t length;
};

// text[i + 2] is read only after a digit, so a percent sign at the very end never leads past the
// terminating null.
placeholder placeholder_at(const char* text, std::size_t i) {
  const char digit = text[i + 1];
  if (digit >= '1' && digit <= '9' && text[i + 2] == '%') return {digit - '0', 3};
  if (digit >= '0' && digit <= '9') {
    // More digits, or %0%: no text of ours has them, and quietly printing
    // them would hide the mistake.
    throw format_mismatch("message format: a placeholder other than %1%..%9%");
  }
  return {0, digit == '%' ? std::size_t(2) : std::size_t(1)};
}

}  // namespace

message_format::message_format(const char* text) : text_(text) {
  for (const char* sign = std::strchr(text, '%'); sign; ) {
    const placeholder found = placeholder_at(text, sign - text);
    // The highest number counts, not how many placeholders there are: a text with only %2% expects
    // two arguments.
    if (found.number > expected_) expected_ = found.number;
    sign = std::strchr(sign + found.length, '%');
  }
}

message_format message_format::finished(std::string text) {
  message_format whole;
  whole.filled_ = std::move(text);
  return whole;
}

message_format message_format::translatable(const char* english) {
  message_format message(english);
  message.translatable_ = true;
  return message;
}

// Runs before anything is stored, so a surplus argument leaves the object unchanged and given_
// never passes 9.
void message_format::start_argument() const {
  if (given_ >= expected_) throw format_mismatch("message format: more arguments than the text refers to");
}

void message_format::add(std::string_view argument) {
  start_argument();
  filled_.append(argument.data(), argument.size());
  // Adding "ab" and then "c" makes filled_ "abc" with ends 2 and 3, so argument 1 is the span from
  // 2 to 3.
  ends_[given_++] = filled_.size();
}

void message_format::add_signed(long long value) {
  start_argument();
  append_integer(filled_, value);
  ends_[given_++] = filled_.size();
}

void message_format::add_unsigned(unsigned long long value) {
  start_argument();
  append_integer(filled_, value);
  ends_[given_++] = filled_.size();
}

// A plain text is filled in at once; a console message waits for the
// language of the line it ends up in.
void message_format::add_message(const message_format& message) {
  if (!message.translatable_ && message.nested_.empty()) return add(message.str());
  start_argument();
  nested_arguments_ |= 1u << given_;
  nested_.push_back(message);
  // The argument gets an empty span, so the next plain one still begins at the right place.
  ends_[given_] = filled_.size();
  ++given_;
}

message_format& message_format::followed_by(std::string_view plain) {
  // Text after the last end is the tail, so all arguments must be in before it; a later add then
  // throws in start_argument.
  if (text_) check_complete();
  filled_.append(plain.data(), plain.size());
  return *this;
}

void message_format::check_complete() const {
  if (given_ < expected_) throw format_mismatch("message format: the text refers to more arguments than given");
}

void message_format::append_to(std::string& line, const run_diagnostics* diagnostics) const {
  if (!text_) {
    line += filled_;
    return;
  }
  check_complete();
  const char* text = translatable_ && diagnostics ? lookup(*diagnostics, text_) : text_;
  const char* copied = text;  // [copied, sign) is still to be appended
  for (const char* sign = std::strchr(text, '%'); sign; ) {
    const placeholder found = placeholder_at(text, sign - text);
    if (found.length > 1) {  // a lone percent sign stays as it is
      line.append(copied, sign - copied);
      // check_complete has already covered the text's own numbers, so only a translation can get
      // here.
      if (found.number > given_) {
        throw format_mismatch("message format: a translation refers to more arguments than its text");
      } else if (found.number > 0) {
        append_argument(line, found.number - 1, diagnostics);
      } else {
        line += '%';
      }
      copied = sign + found.length;
    }
    sign = std::strchr(sign + found.length, '%');
  }
  line += copied;
  // What lies past the last argument came from followed_by and is copied as it is, percent signs
  // included.
  const std::size_t arguments_end = given_ == 0 ? 0 : ends_[given_ - 1];
  if (filled_.size() > arguments_end) line.append(filled_, arguments_end, std::string::npos);
}

void message_format::append_argument(std::string& line, int index, const run_diagnostics* diagnostics) const {
  const unsigned bit = 1u << index;
  if (nested_arguments_ & bit) {
    const unsigned before = nested_arguments_ & (bit - 1);
    int position = 0;
    // Each round clears the lowest set bit, so position counts the nested arguments before this
    // one. With arguments 0 and 2 nested (mask 101), index 2 leaves 001 and takes nested_[1].
    for (unsigned rest = before; rest; rest &= rest - 1) ++position;
    nested_[position].append_to(line, diagnostics);
    return;
  }
  const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
  line.append(filled_, begin, ends_[index] - begin);
}

// Without diagnostics nothing is looked up, so nested messages come out in English too.
std::string message_format::str() const {
  std::string text;
  append_to(text);
  return text;
}

std::string message_format::str(const run_diagnostics& diagnostics) const {
  std::string text;
  append_to(text, &diagnostics);
  return text;
}

std::ostream& operator<<(std::ostream& out, const message_format& text) { return out << text.str(); }

}  // namespace vedrin
