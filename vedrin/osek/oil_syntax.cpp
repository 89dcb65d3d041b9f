#include "vedrin/osek/oil_syntax.h"

#include <cctype>
#include <set>

#include "vedrin/char_functions.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/osek/reserved_names.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace oil_syntax {

namespace {

using syntax::text_iterator;
using syntax::token;

// A universal character name is at most "??/U" and eight digits long.
const int ucn_look_ahead = 12;

// Every character of the input passes one or more of these tests, so each
// is one look-up in a table of the 256 byte values, made once: the ASCII
// answers are written out, the library (and its locale) decides the rest.
// name_start_class: a character a name may start with (a letter, '_', or
// '?' and '\\', which may begin a universal character name).
enum char_class : unsigned char {
  digit_class = 1,
  hex_class = 2,
  space_class = 4,
  name_class = 8,
  name_start_class = 16,
};

struct char_classes {
  unsigned char of[256];
  char_classes() {
    for (int c = 0; c < 256; ++c) {
      const bool ascii = c < 0x80;
      const bool digit = c >= '0' && c <= '9';
      const bool alpha = ascii ? (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') : std::isalpha(c);
      const bool hex = ascii ? digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')
                             : std::isxdigit(c);
      const bool space = ascii ? c == ' ' || (c >= '\t' && c <= '\r') : std::isspace(c);
      const bool name = ascii ? c == '_' || digit || alpha : std::isalnum(c);
      const bool name_start = alpha || c == '_' || c == '?' || c == '\\';
      of[c] = static_cast<unsigned char>((digit ? digit_class : 0) | (hex ? hex_class : 0) |
                                         (space ? space_class : 0) | (name ? name_class : 0) |
                                         (name_start ? name_start_class : 0));
    }
  }
};
// Made before main, so that reading it needs no check for a first use.
const char_classes classes;

unsigned char class_of(int c) { return c >= 0 && c < 256 ? classes.of[c] : 0; }

bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(int c) { return class_of(c) & hex_class; }
bool is_space(int c) { return class_of(c) & space_class; }
bool is_name_char(int c) { return class_of(c) & name_class; }
bool may_start_name(int c) { return class_of(c) & name_start_class; }
// A letter or '_' right after a number makes one word of the two.
bool attaches_to_number(int c) { return may_start_name(c) && c != '?' && c != '\\'; }

// The character tests as types, so that the loops of reader::take_run have
// them inline.
struct digit_test {
  bool operator()(int c) const { return is_digit(c); }
};
struct hex_digit_test {
  bool operator()(int c) const { return is_hex_digit(c); }
};
struct space_test {
  bool operator()(int c) const { return is_space(c); }
};
struct name_char_test {
  bool operator()(int c) const { return is_name_char(c); }
};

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
  template <typename Test>
  void take_run(Test test, std::string* text) {
    while (next_ != end_) {
      const std::string_view line = next_.line_text();
      const std::size_t from = next_.column();
      std::size_t to = from;
      while (to < line.size() && test(static_cast<unsigned char>(line[to]))) ++to;
      if (to == from) return;
      if (text) text->append(line.data() + from, to - from);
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
  if (hex) {
    in.take_run(hex_digit_test(), &text);
  } else {
    in.take_run(digit_test(), &text);
  }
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

// The kind of a one-character token, for every byte value: half of all
// tokens are one character, so it is one look-up.
struct punctuation_kinds {
  unsigned char of[256];
  punctuation_kinds() {
    for (unsigned char& kind : of) kind = other;
    of[static_cast<unsigned char>(',')] = comma;
    of[static_cast<unsigned char>(':')] = colon;
    of[static_cast<unsigned char>(';')] = semicolon;
    of[static_cast<unsigned char>('=')] = assign;
    of[static_cast<unsigned char>('{')] = left_brace;
    of[static_cast<unsigned char>('}')] = right_brace;
    of[static_cast<unsigned char>('[')] = left_bracket;
    of[static_cast<unsigned char>(']')] = right_bracket;
  }
};
const punctuation_kinds punctuation;

token_kind punctuation_kind(char c) {
  return static_cast<token_kind>(punctuation.of[static_cast<unsigned char>(c)]);
}

const std::set<std::string>& type_keywords() {
  static const std::set<std::string> words = {"UINT32", "INT32", "UINT64",  "INT64",    "FLOAT",
                                              "ENUM",   "STRING", "BOOLEAN", "DATATYPE", "SYMBOLNAME"};
  return words;
}

}  // namespace

namespace {

// Moves `next` past the blanks before the next token, a line's part at once.
void skip_blanks(text_iterator& next, const text_iterator& end) {
  while (next != end) {
    const std::string_view line = next.line_text();
    const std::size_t from = next.column();
    std::size_t to = from;
    while (to < line.size() && is_space(static_cast<unsigned char>(line[to]))) ++to;
    if (to == from) return;
    next.advance_in_line(to - from);
  }
}

}  // namespace

bool separator::next_token(text_iterator& next, const text_iterator& end, token& result) {
  result = token();
  const bool attached = name_attached_;
  name_attached_ = false;
  skip_blanks(next, end);
  if (next == end) return false;
  const int c = static_cast<unsigned char>(*next);
  if (is_digit(c)) return scan_number(next, end, result);
  if (may_start_name(c)) {
    scan_identifier(next, end, result);
    if (attached && result.kind == identifier) result.kind = attached_name;
    return true;
  }
  if (c == '"') return scan_string(next, end, result);
  if (c == '+' || c == '-') return scan_signed_number(next, end, result);
  result.kind = punctuation_kind(static_cast<char>(c));
  if (c != '.') {
    // One character, viewed in its line.
    result.set_value(std::string_view(next.line_text().data() + next.column(), 1));
    result.position = next.position();
    ++next;
    return true;
  }
  return scan_dots(next, end, result);
}

// "." alone, or ".." (which may run over a line end).
bool separator::scan_dots(text_iterator& next, const text_iterator& end, token& result) {
  reader in(next, end);
  text_.clear();
  in.take(text_);
  if (in.peek() == '.') {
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
  in.take_run(space_test(), nullptr);
  if (!is_digit(in.peek())) {
    next = after_sign;
    result.kind = other;
    text_.assign(1, sign);
    result.set_value(text_);
    result.position = sign_position;
    return true;
  }
  scan_number(next, end, result);
  const std::string_view digits = result.value();
  if (digits.data() == text_.data()) {
    text_.insert(text_.begin(), sign);
  } else {
    text_.assign(1, sign);
    text_.append(digits.data(), digits.size());
  }
  result.set_value(text_);
  if (result.kind == hex_literal) {
    error_at(*diagnostics_, result.position,
             message("hexadecimal litral with sign is not supported in OIL"));
  }
  return true;
}

namespace {

// The length of the number at `from` when it ends within the line and is
// written as it is kept: a decimal integer (no fraction or exponent
// follows, no digit follows a leading zero) or "0x" and hexadecimal
// digits; else 0. `kind` tells which.
std::size_t plain_number_length(std::string_view line, std::size_t from, token_kind& kind) {
  std::size_t to = from;
  if (line[from] == '0' && from + 1 < line.size() && line[from + 1] == 'x') {
    to += 2;
    while (to < line.size() && is_hex_digit(static_cast<unsigned char>(line[to]))) ++to;
    if (to == line.size()) return 0;
    kind = hex_literal;
    return to - from;
  }
  while (to < line.size() && is_digit(static_cast<unsigned char>(line[to]))) ++to;
  if (to == line.size()) return 0;
  const char after = line[to];
  if (after == '.' || after == 'e' || after == 'E') return 0;
  if (line[from] == '0' && (to > from + 1 || after == 'x' || after == 'X')) return 0;
  kind = integer_literal;
  return to - from;
}

}  // namespace

bool separator::scan_number(text_iterator& next, const text_iterator& end, token& result) {
  result.kind = integer_literal;
  // Most numbers are plain decimal or hexadecimal integers within one line:
  // viewed where they stand.
  token_kind kind = integer_literal;
  if (const std::size_t length = plain_number_length(next.line_text(), next.column(), kind)) {
    result.kind = kind;
    result.set_value(std::string_view(next.line_text()).substr(next.column(), length));
    result.position = next.position();
    next.advance_in_line(length);
    name_attached_ = next != end && attaches_to_number(static_cast<unsigned char>(*next));
    return true;
  }
  reader in(next, end);
  std::string& text = text_;
  text.clear();
  in.take(text);
  if (text[0] == '0') {
    if (in.peek() == 'X') {
      warning_at(*diagnostics_, in.current_position(),
                 message("not support hexadecimal number following `0X'"));
    }
    if (in.peek() == 'X' || in.peek() == 'x') {
      in.skip();
      text += 'x';
      result.kind = hex_literal;
    } else if (is_digit(in.peek())) {
      error_at(*diagnostics_, in.current_position(), message("not support octal numbers in OIL"));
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
  name_attached_ = attaches_to_number(in.peek());
  return true;
}

// OIL strings have no escapes: a backslash never hides the closing quote.
bool separator::scan_string(text_iterator& next, const text_iterator& end, token& result) {
  // Most strings close on their own line and hold no backslash: their text
  // is the characters between the quotes, viewed where they stand.
  const std::string_view line = next.line_text();
  const std::size_t open = next.column();
  const std::size_t close = line.find('"', open + 1);
  if (close != std::string_view::npos &&
      line.substr(open + 1, close - open - 1).find('\\') == std::string_view::npos) {
    result.kind = string_literal;
    result.set_value(line.substr(open + 1, close - open - 1));
    result.position = next.position();
    next.advance_in_line(close + 1 - open);
    return true;
  }
  reader in(next, end);
  const source_position start = in.current_position();
  in.skip();
  const bool shift_jis = shift_jis_;
  std::string& text = text_;
  text.clear();
  int before = '"';
  for (;;) {
    const int c = in.peek();
    if (c < 0) {
      error_at(*diagnostics_, end.position(), message("unterminated string"),
               [&] { note_at(*diagnostics_, start, message("the string starts here")); });
    }
    if (c == '"') break;
    if (c == '\\' && !(shift_jis && is_sjis_lead_byte(static_cast<unsigned char>(before)))) {
      // After a Shift-JIS lead byte the backslash is the second half of a
      // character (0x5C is a trail byte): a description in Japanese.
      const bool second_half = is_sjis_lead_byte(static_cast<unsigned char>(before));
      const source_position at = in.current_position();
      warning_at(*diagnostics_, at, message("cannot use C style escape sequence in OIL"), [&] {
        if (second_half) {
          note_at(*diagnostics_, at,
                  message("the `\\' is the second byte of a Shift-JIS character: the string "
                          "holds Shift-JIS text, and `-sjis' reads it as such"));
        }
      });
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
  // Most names lie within one line and hold no universal character name:
  // they are viewed where they stand.
  const std::string_view line = next.line_text();
  const std::size_t from = next.column();
  std::size_t to = from;
  while (to < line.size() && is_name_char(static_cast<unsigned char>(line[to]))) ++to;
  if (to > from && to < line.size() && line[to] != '?' && line[to] != '\\') {
    result.set_value(std::string_view(line).substr(from, to - from));
    result.position = next.position();
    next.advance_in_line(to - from);
  } else if (!scan_spelled_name(next, end, result)) {
    return true;
  }
  classify_name(result);
  return true;
}

void separator::classify_name(token& result) {
  const std::uint32_t entry = classify(result.value());
  const std::uint32_t keyword = entry >> kind_shift;
  result.kind = keyword ? static_cast<token_kind>(keyword) : identifier;
  if (result.kind == identifier && may_be_reserved(result.value(), entry & lists_bits)) {
    check_reserved_name(*diagnostics_, result, entry & lists_bits);
  }
}

// A name running over a line end, or holding universal character names.
// Answers false when not a single character of a name follows: the one
// character is then a token of its own.
bool separator::scan_spelled_name(text_iterator& next, const text_iterator& end, token& result) {
  reader in(next, end);
  std::string& text = text_;
  text.clear();
  for (;;) {
    in.take_run(name_char_test(), &text);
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
  const bool named = !text.empty();
  if (!named) {
    in.take(text);
    result.kind = other;
  }
  result.set_value(text);
  result.position = in.last_position();
  return named;
}

namespace {

// A character that is a token of its own wherever it stands: not the start
// of a number, a name, a string, a signed number or dots.
bool is_single_character_token(int c) {
  return !(class_of(c) & (digit_class | name_start_class)) && c != '"' && c != '+' && c != '-' &&
         c != '.';
}

}  // namespace

// The loop of next_token over one line at a time, with the blanks skipped,
// the dispatch and the appending in one place. A token stays in this loop
// only where next_token would read it in place within the line (a one-
// character token, a name or plain number ending before the line does);
// anything else (a string, a sign, dots, a name or number that reaches the
// end of its line or meets a '?' or '\\') goes through next_token from its
// first character, so every token, text, position and diagnostic is the
// one next_token gives.
void separator::tokenize(const source_text& text, syntax::token_list& tokens) {
  text_iterator next(text, false);
  const text_iterator end(text, true);
  std::size_t cut = 0;
  name_attached_ = false;
  tokenize(next, end, tokens, cut, static_cast<std::size_t>(-1));
}

void separator::tokenize(text_iterator& next, const text_iterator& end, syntax::token_list& tokens,
                         std::size_t& cut, std::size_t until) {
  token t;
  const std::size_t size_before = tokens.size();
  while (next != end && cut + (tokens.size() - size_before) < until) {
    const std::string_view line = next.line_text();
    const char* const first = line.data() + next.column();
    const char* const stop = line.data() + line.size();
    const source_position position = next.position();
    const char* p = first;
    // Where a number read here (or by next_token, just before) ends: a name
    // starting there is attached to it.
    const char* number_end = name_attached_ ? first : nullptr;
    name_attached_ = false;
    for (;;) {
      while (p != stop && is_space(static_cast<unsigned char>(*p))) ++p;
      if (p == stop) break;
      const int c = static_cast<unsigned char>(*p);
      if (is_single_character_token(c)) {
        tokens.push_back(token(punctuation_kind(static_cast<char>(c)), std::string_view(p, 1), position));
        ++p;
        continue;
      }
      if (may_start_name(c) && c != '?' && c != '\\') {
        const char* q = p + 1;
        while (q != stop && is_name_char(static_cast<unsigned char>(*q))) ++q;
        if (q == stop || *q == '?' || *q == '\\') break;
        t = token(identifier, std::string_view(p, static_cast<std::size_t>(q - p)), position);
        classify_name(t);
        if (p == number_end && t.kind == identifier) t.kind = attached_name;
        tokens.push_back(t);
        p = q;
        continue;
      }
      if (is_digit(c)) {
        token_kind kind = integer_literal;
        const std::size_t length = plain_number_length(line, static_cast<std::size_t>(p - line.data()), kind);
        if (length == 0) break;
        tokens.push_back(token(kind, std::string_view(p, length), position));
        p += length;
        number_end = p;
        continue;
      }
      break;
    }
    // Past the tokens read here: at the next line, or at a token for
    // next_token.
    next.advance_in_line(static_cast<std::size_t>(p - first));
    name_attached_ = p == number_end && p != stop && attaches_to_number(static_cast<unsigned char>(*p));
    // A text next_token had to build (a string, a signed number, a name
    // spelled over lines or with universal character names) is kept by the
    // list; every other token views the line it stands on.
    if (p != stop && next_token(next, end, t)) tokens.push_back(t.value().data() == text_.data() ? tokens.keep_text(t) : t);
  }
  cut += tokens.size() - size_before;
}

// The first match wins in the order boolean, version, section, object
// type, attribute type, reference type: the table is filled in that order
// and never overwrites a kind it holds. It starts as a copy of the table of
// the reserved names of C and C++ with the lists they are on, so that one
// look-up answers both questions about a name.
std::uint32_t separator::classify(std::string_view text) {
  if (words_.size() == 0) fill_words();
  return words_.find(text, 0);
}

void separator::fill_words() {
  words_ = reserved_word_table();
  const auto add_keyword = [this](std::string_view word, token_kind kind) {
    std::uint32_t& entry = words_.insert(word, 0);
    if ((entry >> kind_shift) == 0) entry |= static_cast<std::uint32_t>(kind) << kind_shift;
  };
  for (const char* word : {"TRUE", "FALSE"}) add_keyword(word, boolean_keyword);
  add_keyword("OIL_VERSION", version_keyword);
  for (const char* word : {"IMPLEMENTATION", "CPU"}) add_keyword(word, section_keyword);
  if (keywords_) {
    for (const char* name : keywords_->object_types) add_keyword(name, object_keyword);
  }
  for (const std::string& name : type_keywords()) add_keyword(name, type_keyword);
  if (keywords_) {
    for (const char* name : keywords_->reference_types) add_keyword(name, reference_keyword);
  }
}

}  // namespace oil_syntax
}  // namespace osek
}  // namespace vedrin
