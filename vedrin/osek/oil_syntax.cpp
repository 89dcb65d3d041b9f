#include "vedrin/osek/oil_syntax.h"

#include <cctype>
#include <set>

#include "vedrin/char_functions.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/module_registry.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/osek/reserved_names.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

std::shared_ptr<syntax::separator> osek_sg_factory::create_separator() const {
  return std::make_shared<oil_syntax::separator>();
}

namespace oil_syntax {

namespace {

using syntax::text_iterator;
using syntax::token;

// A universal character name is at most "??/U" and eight digits long.
const int ucn_look_ahead = 12;

// Every character of the input passes one of these tests, so the ASCII
// ones are answered inline; the library (and its locale) decides the rest.
bool is_ascii_alnum(int c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(int c) {
  if (c >= 0 && c < 0x80) return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  return c >= 0 && std::isxdigit(c);
}
bool is_space(int c) {
  if (c >= 0 && c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return c >= 0 && std::isspace(c);
}
bool is_name_char(int c) {
  if (c >= 0 && c < 0x80) return c == '_' || is_ascii_alnum(c);
  return c >= 0 && std::isalnum(c);
}

// Reads characters for one token and remembers the line of the last one
// taken, which becomes the token's position. Copying the reader gives a
// place to come back to.
class reader {
 public:
  reader(text_iterator& next, const text_iterator& end) : next_(next), end_(end) {}

  int peek() const { return next_ == end_ ? -1 : static_cast<unsigned char>(*next_); }
  void skip() {
    last_ = &next_.position();
    ++next_;
  }
  void take(std::string& text) {
    text += *next_;
    skip();
  }
  // Takes the longest run of characters passing `test` (into `text`, or
  // nowhere when null): the same as peeking and taking them one by one, but
  // a line's part of the run at once.
  void take_run(bool (*test)(int), std::string* text) {
    while (next_ != end_) {
      const std::string& line = next_.line_text();
      const std::size_t from = next_.column();
      std::size_t to = from;
      while (to < line.size() && test(static_cast<unsigned char>(line[to]))) ++to;
      if (to == from) return;
      if (text) text->append(line, from, to - from);
      last_ = &next_.position();
      next_.advance_in_line(to - from);
      if (to < line.size()) return;
    }
  }
  // The positions of the next `n` characters are not needed: they are only
  // looked at.
  std::string look_ahead(int n) const {
    std::string s;
    for (text_iterator it = next_; it != end_ && n > 0; ++it, --n) s += *it;
    return s;
  }

  struct place {
    text_iterator at;
    const source_position* last;
    std::size_t length;
  };
  place mark(const std::string& text) const { return place{next_, last_, text.size()}; }
  void back_to(const place& p, std::string& text) {
    next_ = p.at;
    last_ = p.last;
    text.resize(p.length);
  }

  const source_position& current_position() const { return next_.position(); }
  const source_position& last_position() const { return last_ ? *last_ : next_.position(); }

 private:
  text_iterator& next_;
  const text_iterator& end_;
  const source_position* last_ = nullptr;
};

void take_digits(reader& in, std::string& text, bool hex) {
  in.take_run(hex ? is_hex_digit : is_digit, &text);
}

// '.' and digits, or 'e' with an optional sign and digits: kept only when
// at least one digit follows, else the reader goes back.
bool take_fraction(reader& in, std::string& text) {
  const reader::place before = in.mark(text);
  in.take(text);
  const std::size_t digits = text.size();
  take_digits(in, text, false);
  if (text.size() > digits) return true;
  in.back_to(before, text);
  return false;
}

bool take_exponent(reader& in, std::string& text) {
  const reader::place before = in.mark(text);
  in.take(text);
  if (in.peek() == '+' || in.peek() == '-') in.take(text);
  const std::size_t digits = text.size();
  take_digits(in, text, false);
  if (text.size() > digits) return true;
  in.back_to(before, text);
  return false;
}

token_kind punctuation_kind(char c) {
  switch (c) {
    case ',': return comma;
    case ':': return colon;
    case ';': return semicolon;
    case '=': return assign;
    case '{': return left_brace;
    case '}': return right_brace;
    case '[': return left_bracket;
    case ']': return right_bracket;
    default: return other;
  }
}

const std::set<std::string>& type_keywords() {
  static const std::set<std::string> words = {"UINT32", "INT32", "UINT64",  "INT64",    "FLOAT",
                                              "ENUM",   "STRING", "BOOLEAN", "DATATYPE", "SYMBOLNAME"};
  return words;
}

}  // namespace

bool separator::next_token(text_iterator& next, const text_iterator& end, token& result) {
  result = token();
  reader in(next, end);
  in.take_run(is_space, nullptr);
  const int c = in.peek();
  if (c < 0) return false;
  if (is_digit(c)) return scan_number(next, end, result);
  if (c == '_' || c == '?' || c == '\\' || std::isalpha(c)) return scan_identifier(next, end, result);
  if (c == '"') return scan_string(next, end, result);
  if (c == '+' || c == '-') return scan_signed_number(next, end, result);
  text_.clear();
  in.take(text_);
  result.kind = punctuation_kind(static_cast<char>(c));
  if (c == '.' && in.peek() == '.') {
    in.take(text_);
    result.kind = range;
  }
  result.set_value(text_);
  result.position = in.last_position();
  return true;
}

// "- 12" is the one token "-12"; a sign with no digit after it stands alone.
bool separator::scan_signed_number(text_iterator& next, const text_iterator& end, token& result) {
  reader in(next, end);
  const char sign = static_cast<char>(in.peek());
  in.skip();
  const source_position sign_position = in.last_position();
  const text_iterator after_sign = next;
  in.take_run(is_space, nullptr);
  if (!is_digit(in.peek())) {
    next = after_sign;
    result.kind = other;
    text_.assign(1, sign);
    result.set_value(text_);
    result.position = sign_position;
    return true;
  }
  scan_number(next, end, result);
  text_.insert(text_.begin(), sign);
  result.set_value(text_);
  if (result.kind == hex_literal) {
    error_at(result.position, message("hexadecimal litral with sign is not supported in OIL"));
  }
  return true;
}

bool separator::scan_number(text_iterator& next, const text_iterator& end, token& result) {
  reader in(next, end);
  std::string& text = text_;
  text.clear();
  in.take(text);
  result.kind = integer_literal;
  if (text[0] == '0') {
    if (in.peek() == 'X') {
      warning_at(in.current_position(), message("not support hexadecimal number following `0X'"));
    }
    if (in.peek() == 'X' || in.peek() == 'x') {
      in.skip();
      text += 'x';
      result.kind = hex_literal;
    } else if (is_digit(in.peek())) {
      error_at(in.current_position(), message("not support octal numbers in OIL"));
    }
  }
  const bool hex = result.kind == hex_literal;
  take_digits(in, text, hex);
  if (!hex) {
    if (in.peek() == '.' && take_fraction(in, text)) result.kind = float_literal;
    if ((in.peek() == 'e' || in.peek() == 'E') && take_exponent(in, text)) result.kind = float_literal;
  }
  result.set_value(text);
  result.position = in.last_position();
  return true;
}

// OIL strings have no escapes: a backslash never hides the closing quote.
bool separator::scan_string(text_iterator& next, const text_iterator& end, token& result) {
  reader in(next, end);
  const source_position start = in.current_position();
  in.skip();
  const bool shift_jis = front_end().shift_jis;
  std::string& text = text_;
  text.clear();
  int before = '"';
  for (;;) {
    const int c = in.peek();
    if (c < 0) {
      error_at(end.position(), message("unterminated string"),
               [&] { note_at(start, message("the string starts here")); });
    }
    if (c == '"') break;
    if (c == '\\' && !(shift_jis && is_sjis_lead_byte(static_cast<unsigned char>(before)))) {
      warning_at(in.current_position(), message("cannot use C style escape sequence in OIL"));
    }
    before = c;
    in.take(text);
  }
  in.skip();
  result.kind = string_literal;
  result.set_value(text);
  result.position = in.last_position();
  return true;
}

bool separator::scan_identifier(text_iterator& next, const text_iterator& end, token& result) {
  reader in(next, end);
  std::string& text = text_;
  text.clear();
  for (;;) {
    in.take_run(is_name_char, &text);
    if (in.peek() != '?' && in.peek() != '\\') break;
    const std::string ahead = in.look_ahead(ucn_look_ahead);
    const syntax::ucn name = syntax::decode_ucn(ahead.data(), ahead.data() + ahead.size());
    if (name.value < 0) break;
    // Stored with a plain backslash, so both spellings give the same name.
    const char* digits = name.end - (name.letter == 'u' ? 4 : 8);
    text += '\\';
    text += name.letter;
    text.append(digits, name.end);
    for (long n = name.end - ahead.data(); n > 0; --n) in.skip();
  }
  if (text.empty()) {
    in.take(text);
    result.kind = other;
  } else {
    result.kind = classify(text);
  }
  result.set_value(text);
  result.position = in.last_position();
  if (result.kind == identifier) check_reserved_name(result);
  return true;
}

// The first match wins in the order boolean, version, section, object
// type, attribute type, reference type: the table is filled in that order
// and never overwrites a word it holds.
token_kind separator::classify(const std::string& text) {
  if (!registered_names_read_) {
    for (const char* word : {"TRUE", "FALSE"}) keywords_.emplace(word, boolean_keyword);
    keywords_.emplace("OIL_VERSION", version_keyword);
    for (const char* word : {"IMPLEMENTATION", "CPU"}) keywords_.emplace(word, section_keyword);
    for (const char* name : registry().object_keywords) keywords_.emplace(name, object_keyword);
    for (const std::string& name : type_keywords()) keywords_.emplace(name, type_keyword);
    for (const char* name : registry().reference_keywords) {
      keywords_.emplace(name, reference_keyword);
    }
    registered_names_read_ = true;
  }
  auto found = keywords_.find(text);
  return found == keywords_.end() ? identifier : found->second;
}

}  // namespace oil_syntax
}  // namespace osek
}  // namespace vedrin
