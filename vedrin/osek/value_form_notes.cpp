// The attribute a value belongs to is the name two tokens before it
// (`NAME = value'); what is known about the attribute (its unit, whether it
// takes several values) is read from its definition's tokens in the
// IMPLEMENTATION section, which come before the CPU section in the same
// token list. Only tokens inside the record's range are looked at.
#include "vedrin/osek/value_form_notes.h"

#include <cctype>
#include <string>
#include <string_view>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

using syntax::failure_record;
using syntax::token;
using syntax::token_iterator;
using namespace oil_syntax;  // the token kinds

bool is_number(int kind) {
  return kind == integer_literal || kind == hex_literal || kind == float_literal;
}

bool is_value(int kind) {
  return is_number(kind) || kind == identifier || kind == boolean_keyword || kind == string_literal;
}

// The name of the attribute the value at `value` is given to, or null.
const token* attribute_of(const failure_record& r, token_iterator value) {
  if (value - r.begin < 2 || (value - 1)->kind != assign) return nullptr;
  const token& name = *(value - 2);
  return name.kind == identifier || name.kind == object_keyword ? &name : nullptr;
}

// The tokens of the definition of attribute `name`: from its name to the
// `;' that ends it, in the IMPLEMENTATION section. Empty when not found.
struct definition_tokens {
  token_iterator name = nullptr;
  token_iterator end = nullptr;
  bool found() const { return name != nullptr; }
};

definition_tokens find_definition(const failure_record& r, std::string_view name) {
  // A definition is short: the name, `[]', `= default', the description.
  const std::ptrdiff_t longest = 8;
  for (token_iterator t = r.begin; t != r.end; ++t) {
    if (t->kind == section_keyword && t->value() == "CPU") break;
    if ((t->kind != identifier && t->kind != object_keyword) || t->value() != name) continue;
    if (t == r.begin || (t - 1)->kind == assign) continue;  // a default's value, not a name
    token_iterator e = t;
    while (e != r.end && e - t < longest && e->kind != semicolon && e->kind != left_brace) ++e;
    if (e != r.end && e->kind == semicolon) return {t, e};
  }
  return {};
}

bool takes_several(const definition_tokens& d) {
  return d.found() && d.end - d.name >= 3 && (d.name + 1)->kind == left_bracket &&
         (d.name + 2)->kind == right_bracket;
}

// The unit a description names: "transmission period in ms" gives "ms",
// "reception time-out in ms (0: not supervised)" too; empty when none.
std::string unit_of(const definition_tokens& d) {
  if (!d.found() || d.end - d.name < 2 || (d.end - 1)->kind != string_literal ||
      (d.end - 2)->kind != colon) {
    return std::string();
  }
  const std::string_view text = (d.end - 1)->value();
  const std::size_t in = text.rfind(" in ");
  if (in == std::string_view::npos) return std::string();
  std::size_t stop = in + 4;
  while (stop < text.size() && std::isalpha(static_cast<unsigned char>(text[stop]))) ++stop;
  if (stop == in + 4 || (stop < text.size() && text[stop] != ' ')) return std::string();
  return std::string(text.substr(in + 4, stop - in - 4));
}

bool is_hex_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool starts_hex(std::string_view number) {
  if (!number.empty() && (number[0] == '-' || number[0] == '+')) number.remove_prefix(1);
  return number.size() >= 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
}

// A number and the name written against it: `100ms', `311h', `0x31G'.
void explain_attached_name(const run_diagnostics& diagnostics, const failure_record& r,
                           token_iterator word) {
  const token& number = *(word - 1);
  const std::string written = number.text() + word->text();
  const source_position& at = word->position;
  note_at(diagnostics, at, message("`%1%' is not a number") % quote_for_note(written));
  const token* attribute = attribute_of(r, word - 1);
  const std::string name = attribute ? quote_for_note(attribute->text()) : std::string();
  if (starts_hex(number.value())) {
    note_at(diagnostics, at, message("a hexadecimal number has the digits 0-9 and A-F after `0x'"));
    return;
  }
  // `311h', `7FFh': the digits before the h of an assembler's hexadecimal.
  const std::string before_h = written.substr(0, written.size() - 1);
  const char last = written.back();
  if (number.kind == integer_literal && (last == 'h' || last == 'H') && is_hex_digits(before_h)) {
    const std::string hex = "0x" + quote_for_note(before_h);
    if (attribute) {
      note_at(
          diagnostics, at,
          message("a hexadecimal number is written with `0x' in front: `%1% = %2%;'") % name % hex);
    } else {
      note_at(diagnostics, at,
              message("a hexadecimal number is written with `0x' in front: `%1%'") % hex);
    }
    return;
  }
  const std::string digits = quote_for_note(number.text());
  if (!attribute) {
    note_at(diagnostics, at,
            message("values carry no unit: write the number alone, `%1%'") % digits);
    return;
  }
  note_at(diagnostics, at, message("values carry no unit: `%1% = %2%;'") % name % digits);
  const std::string unit = unit_of(find_definition(r, attribute->value()));
  if (!unit.empty())
    note_at(diagnostics, at, message("%1% is in %2%") % name % quote_for_note(unit));
}

// `TIMEPERIOD = 100 ms;': the same mistake with a blank, the unit a name.
void explain_unit_word(const run_diagnostics& diagnostics, const failure_record& r,
                       token_iterator word) {
  const token* attribute = attribute_of(r, word - 1);
  if (!attribute || word + 1 == r.end || (word + 1)->kind != semicolon) return;
  const std::string name = quote_for_note(attribute->text());
  note_at(
      diagnostics, word->position,
      message("values carry no unit: `%1% = %2%;'") % name % quote_for_note((word - 1)->text()));
  const std::string unit = unit_of(find_definition(r, attribute->value()));
  if (!unit.empty())
    note_at(diagnostics, word->position, message("%1% is in %2%") % name % quote_for_note(unit));
}

// `RCVCANID = 0x300, 0x320;': an attribute with several values is given
// once per value.
void explain_value_list(const run_diagnostics& diagnostics, const failure_record& r,
                        token_iterator comma_at) {
  const token* attribute = attribute_of(r, comma_at - 1);
  if (!attribute) return;
  const std::string name = quote_for_note(attribute->text());
  const source_position& at = comma_at->position;
  if (!takes_several(find_definition(r, attribute->value()))) {
    note_at(diagnostics, at, message("`%1%' takes a single value, not a list") % name);
    return;
  }
  const token_iterator second = comma_at + 1;
  const std::string next =
      second != r.end && is_value(second->kind) ? quote_for_note(second->text()) : std::string("...");
  note_at(diagnostics, at,
          message("`%1%' takes one value per line: `%1% = %2%; %1% = %3%;'") % name %
              quote_for_note((comma_at - 1)->text()) % next);
}

}  // namespace

bool write_value_form_notes(const run_diagnostics& diagnostics, const failure_record& r) {
  const token_iterator at = r.reported_at;
  if (at == r.end || at == r.begin) return false;
  const int before = (at - 1)->kind;
  if (at->kind == attached_name && is_number(before)) {
    explain_attached_name(diagnostics, r, at);
    return true;
  }
  if (at->kind == identifier && is_number(before)) explain_unit_word(diagnostics, r, at);
  if (at->kind == comma && is_value(before)) explain_value_list(diagnostics, r, at);
  return false;
}

}  // namespace osek
}  // namespace vedrin
