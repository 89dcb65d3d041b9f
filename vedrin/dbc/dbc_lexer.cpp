/*
 * Cuts a text into tokens with one token of lookahead: next_ holds what peek() shows, and take()
 * hands it out and has advance() read the one after. advance() first lets skip_blanks() pass over
 * blanks, line ends and // comments, which also keeps the line number and the two line flags up to
 * date, and then picks the kind of token by its first byte. An error in a token is therefore
 * reported while the token before it is being taken, or in the constructor for the first one.
 */
#include "vedrin/dbc/dbc_lexer.h"

#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace dbc {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Written as a number so that the byte shows whatever the terminal's encoding.
std::string byte_text(char c) {
  static const char digits[] = "0123456789ABCDEF";
  const unsigned byte = static_cast<unsigned char>(c);
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

lexer::lexer(const run_diagnostics& diagnostics, std::string_view text, const std::string& file)
    : diagnostics_(diagnostics), text_(text), file_(file) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a UTF-8 byte order mark
  advance();
}

token lexer::take() {
  token taken = std::move(next_);
  advance();
  return taken;
}

void lexer::skip_blanks() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '\n' || c == '\r') {
      if (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
      ++at_;
      ++line_;
      line_start_ = true;
      line_indented_ = false;
    } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
      if (line_start_) line_indented_ = true;
      ++at_;
    } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
      while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
    } else {
      return;
    }
  }
}

void lexer::advance() {
  skip_blanks();
  next_ = token();
  // Set before read_string() moves line_ on, so a string that runs over several lines carries the
  // line it opens on.
  next_.line = line_;
  next_.first_on_line = line_start_;
  next_.indented = line_indented_;
  line_start_ = false;
  // next_ is still an end token here, and each further take() gives another.
  if (at_ >= text_.size()) return;
  const char c = text_[at_];
  if (c == '"') {
    read_string();
  } else if (is_digit(c) || ((c == '-' || c == '+' || c == '.') && at_ + 1 < text_.size() &&
                             (is_digit(text_[at_ + 1]) || text_[at_ + 1] == '.'))) {
    // A sign belongs to a number only before a digit or a point: "-5" is one token, while the "-"
    // in "@1- (" is a symbol.
    read_number();
  } else if (is_letter(c)) {
    const std::size_t start = at_;
    while (at_ < text_.size() && (is_letter(text_[at_]) || is_digit(text_[at_]))) ++at_;
    next_.kind = token_kind::name;
    next_.text.assign(text_.substr(start, at_ - start));
  } else if (std::string_view(":;|@+-(),[]").find(c) != std::string_view::npos) {
    next_.kind = token_kind::symbol;
    next_.text.assign(1, c);
    ++at_;
  } else {
    error_at(diagnostics_, source_position(file_, line_),
             message("unexpected byte %1% outside a string") % byte_text(c));
  }
}

// A backslash keeps the byte after it, so "\"" holds a quote; line ends
// inside a string are kept as LF.
void lexer::read_string() {
  const int start_line = line_;
  ++at_;
  next_.kind = token_kind::string;
  while (at_ < text_.size() && text_[at_] != '"') {
    char c = text_[at_++];
    if (c == '\\' && at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\\')) {
      c = text_[at_++];
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
      // line_start_ is left alone, so the token after the closing quote does not count as first on
      // its line.
      ++line_;
      c = '\n';
    }
    next_.text += c;
  }
  if (at_ >= text_.size()) {
    error_at(diagnostics_, source_position(file_, start_line), message("string that does not end"));
  }
  ++at_;
}

// The text of a number as written: a sign, digits, a fraction and an
// exponent; the reader decides what a statement may take.
void lexer::read_number() {
  const std::size_t start = at_;
  if (text_[at_] == '-' || text_[at_] == '+') ++at_;
  while (at_ < text_.size() && (is_digit(text_[at_]) || text_[at_] == '.')) ++at_;
  if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    // An e without digits after it is not taken: "1e" gives the number "1" and then the name "e".
    std::size_t exponent = at_ + 1;
    if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
    if (exponent < text_.size() && is_digit(text_[exponent])) {
      at_ = exponent;
      while (at_ < text_.size() && is_digit(text_[at_])) ++at_;
    }
  }
  next_.kind = token_kind::number;
  next_.text.assign(text_.substr(start, at_ - start));
}

}  // namespace dbc
}  // namespace vedrin
