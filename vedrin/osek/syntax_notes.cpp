// Reading the failure record: the tests that failed at the furthest place
// are described in the user's terms (a value, a name, `;'), and a few
// shapes of the tokens around the error point to a cause of their own.
// Only tokens inside the record's range are looked at, so a note can never
// read past the input, whatever shape the input has.
#include "vedrin/osek/syntax_notes.h"

#include <string>
#include <vector>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/oil_grammar.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/structure_notes.h"
#include "vedrin/osek/value_form_notes.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

using syntax::element;
using syntax::failure_record;
using syntax::token_iterator;
using namespace oil_syntax;  // the token kinds

bool has_kind(const std::vector<const element*>& tests, int kind) {
  for (const element* e : tests) {
    if (e->what == element::type::token_test && e->kind == kind) return true;
  }
  return false;
}

void add_once(std::vector<std::string>& list, const std::string& text) {
  for (const std::string& known : list) {
    if (known == text) return;
  }
  list.push_back(text);
}

std::string quoted(const std::string& text) { return "`" + text + "'"; }

const char* punctuation_text(int kind) {
  switch (kind) {
    case left_brace: return "{";
    case right_brace: return "}";
    case left_bracket: return "[";
    case right_bracket: return "]";
    case comma: return ",";
    case colon: return ":";
    case semicolon: return ";";
    case range: return "..";
    case assign: return "=";
    default: return nullptr;
  }
}

// Where a parameter value may stand, the grammar tries a name, TRUE or
// FALSE, the numbers and a string one after the other: that is "a value".
bool is_value_place(const std::vector<const element*>& tests) {
  return has_kind(tests, identifier) && has_kind(tests, integer_literal) &&
         has_kind(tests, string_literal);
}

bool is_value_kind(int kind) {
  return kind == identifier || kind == boolean_keyword || kind == integer_literal ||
         kind == hex_literal || kind == float_literal || kind == string_literal;
}

// A sub-rule the tokens ended before: the few whose first word is plain.
void describe_rule(const run_diagnostics& diagnostics, syntax::rule_function rule,
                   std::vector<std::string>& out) {
  if (rule == oil_grammar::version_statement) add_once(out, quoted("OIL_VERSION"));
  if (rule == oil_grammar::implementation_section) add_once(out, quoted("IMPLEMENTATION"));
  if (rule == oil_grammar::cpu_section) add_once(out, quoted("CPU"));
  if (rule == oil_grammar::parameter_value) add_once(out, lookup(diagnostics, "a value"));
}

void describe(const run_diagnostics& diagnostics, const element& test,
              std::vector<std::string>& out) {
  if (test.what == element::type::sub_rule) return describe_rule(diagnostics, test.rule, out);
  if (test.kind == type_keyword) return add_once(out, lookup(diagnostics, "an attribute type"));
  if (test.text) return add_once(out, quoted(test.text));
  switch (test.kind) {
    case integer_literal:
    case hex_literal:
    case float_literal:
      return add_once(out, lookup(diagnostics, "a number"));
    case string_literal:
      return add_once(out, lookup(diagnostics, "a string in double quotes"));
    case identifier:
      return add_once(out, lookup(diagnostics, "a name"));
    case boolean_keyword:
      add_once(out, quoted("TRUE"));
      return add_once(out, quoted("FALSE"));
    case object_keyword:
      return add_once(out, lookup(diagnostics, "an object type"));
    case reference_keyword:
      return add_once(out, lookup(diagnostics, "a reference type"));
    case version_keyword: return add_once(out, quoted("OIL_VERSION"));
    default:
      if (const char* text = punctuation_text(test.kind)) add_once(out, quoted(text));
  }
}

bool is_token_test(const element& test, int kind) {
  return test.what == element::type::token_test && test.kind == kind;
}

// What the tests ask for, in the order the grammar tried them. A
// description (":" and its text) may follow almost anything, and a brace
// any value written as a name (for the parameters nested in it): these
// are named only when nothing else would have done, since the `;' beside
// them is what the input nearly always lacks there.
std::string expectation(const run_diagnostics& diagnostics,
                        const std::vector<const element*>& tests, bool after_value) {
  std::vector<std::string> items;
  const bool value_place = is_value_place(tests);
  if (value_place) items.push_back(lookup(diagnostics, "a value"));
  for (const element* each : tests) {
    const element& test = *each;
    if (value_place && test.what == element::type::token_test && is_value_kind(test.kind)) continue;
    if (tests.size() > 1 && (is_token_test(test, colon) || (after_value && is_token_test(test, left_brace)))) {
      continue;
    }
    // Attribute and reference names may be spelt like object types (IPDU):
    // beside a name, an object type keyword is just another name.
    if (is_token_test(test, object_keyword) && has_kind(tests, identifier)) continue;
    describe(diagnostics, test, items);
  }
  if (items.empty()) return std::string();
  if (items.size() == 1) return items.front();
  return (message("one of %1%") % name_list(items)).str(diagnostics);
}

void note_expected(const run_diagnostics& diagnostics, const failure_record& r) {
  // A committed test that fails is remembered, so the furthest place is the
  // reported one or lies beyond it; only a sub-rule that the tokens ended
  // before can leave it short, and then it tells nothing about the error.
  if (r.furthest < r.reported_at) return;
  const token_iterator at = r.furthest;
  const bool after_value = at - r.begin >= 2 && (at - 2)->kind == assign &&
                           ((at - 1)->kind == identifier || (at - 1)->kind == boolean_keyword);
  const std::string wanted = expectation(diagnostics, r.expected_tests(), after_value);
  if (wanted.empty()) return;
  if (at != r.begin) {
    const syntax::token& previous = *(at - 1);
    note_at(diagnostics, previous.position,
            message("expected %1% after `%2%'") % wanted % quote_for_note(previous.text()));
  } else {
    note_at(diagnostics, at->position, message("expected %1% here") % wanted);
  }
}

bool in_cpu_section(const failure_record& r, token_iterator at) {
  for (token_iterator t = r.begin; t != at; ++t) {
    if (t->kind == section_keyword && t->value() == "CPU") return true;
  }
  return false;
}

// The object types the IMPLEMENTATION section defines: its keywords
// followed by a brace, before the CPU section.
std::vector<std::string> defined_object_types(const failure_record& r, token_iterator limit) {
  std::vector<std::string> types;
  for (token_iterator t = r.begin; t != limit && t + 1 != r.end; ++t) {
    if (t->kind == section_keyword && t->value() == "CPU") break;
    if (t->kind == object_keyword && (t + 1)->kind == left_brace) add_once(types, t->text());
  }
  return types;
}

// An identifier where an object type may begin is a type nira does not
// know: in the CPU section one the IMPLEMENTATION section does not define.
bool explain_unknown_object_type(const run_diagnostics& diagnostics, const failure_record& r,
                                 const model_context& context) {
  const token_iterator at = r.reported_at;
  if (at == r.end || at != r.furthest || at->kind != identifier ||
      !has_kind(r.expected_tests(), object_keyword)) {
    return false;
  }
  note_at(diagnostics, at->position,
          message("`%1%' is not an object type") % quote_for_note(at->text()));
  if (in_cpu_section(r, at)) {
    const std::vector<std::string> defined = defined_object_types(r, at);
    if (!note_closest(diagnostics, at->position, at->text(), defined) && !defined.empty()) {
      note_at(diagnostics, at->position,
              message("the object types defined in IMPLEMENTATION are %1%") % name_list(defined));
    }
  } else {
    const std::vector<const char*>& types = context.keywords.object_types;
    note_closest(diagnostics, at->position, at->text(),
                 std::vector<std::string>(types.begin(), types.end()));
  }
  return true;
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "IMPLEMENTATION name { }" in implementation.oil of a run without module
// option: the section that file is written with then.
bool explain_empty_implementation(const run_diagnostics& diagnostics, const failure_record& r,
                                  const model_context& context) {
  const token_iterator at = r.reported_at;
  if (at == r.end || at->kind != right_brace || at - r.begin < 3 ||
      !ends_with(at->position.file(), "implementation.oil")) {
    return false;
  }
  const syntax::token& section = *(at - 3);
  if ((at - 1)->kind != left_brace || section.kind != section_keyword ||
      section.value() != "IMPLEMENTATION" || context.any_selected()) {
    return false;
  }
  note_at(diagnostics, at->position,
          message("no module option was given, so implementation.oil includes no definition file"));
  note_at(diagnostics, at->position,
          message("the module options are %1%") % name_list(context.module_options));
  return true;
}

// OIL_VERSION a second time: usually a configuration that has its own
// before the #include of implementation.oil, which begins with one.
bool explain_second_version(const run_diagnostics& diagnostics, const failure_record& r) {
  const token_iterator at = r.reported_at;
  if (at == r.end || at == r.begin || at->kind != version_keyword) return false;
  for (token_iterator t = r.begin; t != at; ++t) {
    if (t->kind == version_keyword) {
      note_at(
          diagnostics, t->position,
          message("`OIL_VERSION' is given here already; it may appear only once, at the start"));
      return true;
    }
  }
  return false;
}

// No OIL_VERSION or no IMPLEMENTATION section where they must stand: the
// configuration does not include implementation.oil.
bool explain_missing_implementation(const run_diagnostics& diagnostics, const failure_record& r) {
  const token_iterator at = r.reported_at;
  if (at == r.end || at != r.furthest) return false;
  bool missing = at == r.begin && has_kind(r.expected_tests(), version_keyword);
  for (const element* each : r.expected_tests()) {
    const element& test = *each;
    if (test.what == element::type::token_test && test.kind == section_keyword && test.text &&
        std::string(test.text) == "IMPLEMENTATION") {
      missing = true;
    }
  }
  if (!missing) return false;
  note_at(diagnostics, at->position,
          message("a configuration begins with `#include \"implementation.oil\"', which gives "
                  "OIL_VERSION and the IMPLEMENTATION section"));
  return true;
}

bool is_non_ascii_word(const failure_record& r, token_iterator at) {
  return at != r.end && at->kind == other && !at->value().empty() &&
         static_cast<unsigned char>(at->value()[0]) >= 0x80;
}

// A byte of a non-ASCII character where a name or word was due (a name
// in Japanese, UTF-8 or Shift-JIS, or a full-width letter): names end up
// as C identifiers in the generated files. A word after `=' is where the
// parse stopped, though the error names the attribute: the parse of the
// whole attribute is what failed.
void explain_non_ascii_word(const run_diagnostics& diagnostics, const failure_record& r) {
  token_iterator at = r.reported_at;
  if (!is_non_ascii_word(r, at)) at = r.furthest;
  if (!is_non_ascii_word(r, at)) return;
  note_at(diagnostics, at->position,
          message("names are C identifiers: ASCII letters, digits and `_', "
                  "not beginning with a digit"));
}

}  // namespace

void write_syntax_notes(const run_diagnostics& diagnostics, const failure_record& r,
                        const model_context& context) {
  if (!r.reported || !r.any) return;
  if (explain_empty_implementation(diagnostics, r, context) ||
      explain_second_version(diagnostics, r) || explain_missing_implementation(diagnostics, r) ||
      explain_unknown_object_type(diagnostics, r, context)) {
    return;
  }
  if (explain_missing_cpu_section(diagnostics, r) || write_value_form_notes(diagnostics, r)) return;
  explain_non_ascii_word(diagnostics, r);
  note_expected(diagnostics, r);
  note_unclosed_brace(diagnostics, r);
}

}  // namespace osek
}  // namespace vedrin
