#include "vedrin/osek/structure_notes.h"

#include <string>
#include <vector>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/oil_grammar.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

using syntax::element;
using syntax::failure_record;
using syntax::token_iterator;
using namespace oil_syntax;  // the token kinds

// What a brace opens, in the words of the input: `CPU door_ecu',
// `CANNODE body', `OWNNODE = TRUE'; the brace itself when the tokens
// before it are none of these.
std::string opener_text(const failure_record& r, token_iterator brace) {
  if (brace - r.begin >= 2) {
    const syntax::token& head = *(brace - 2);
    const syntax::token& name = *(brace - 1);
    if (head.kind == section_keyword || head.kind == object_keyword) {
      return quote_for_note(head.text()) + " " + quote_for_note(name.text());
    }
  }
  if (brace - r.begin >= 3 && (brace - 2)->kind == assign) {
    return quote_for_note((brace - 3)->text()) + " = " + quote_for_note((brace - 1)->text());
  }
  return "{";
}

// The next object begins (`CANCOM com {') where a parameter was due:
// the object before it lacks its `};'.
bool begins_object(const failure_record& r, token_iterator at) {
  return at != r.end && at != r.begin && (at - 1)->kind == object_keyword &&
         at->kind == identifier && at + 1 != r.end && (at + 1)->kind == left_brace;
}

}  // namespace

// The innermost brace still open is where the `};' is missing (or the
// first of those missing).
void note_unclosed_brace(const run_diagnostics& diagnostics, const failure_record& r) {
  const token_iterator at = r.reported_at;
  const bool next_object = begins_object(r, at);
  if (at != r.end && !next_object) return;
  const token_iterator stop = next_object ? at - 1 : r.end;
  std::vector<token_iterator> open;
  for (token_iterator t = r.begin; t != stop; ++t) {
    if (t->kind == left_brace) open.push_back(t);
    if (t->kind == right_brace && !open.empty()) open.pop_back();
  }
  // Inside a section only, an object keyword would have been taken.
  if (open.empty() || (next_object && open.size() < 2)) return;
  const token_iterator brace = open.back();
  note_at(diagnostics, brace->position,
          message("`%1% {' opens here and is never closed: its `};' is missing") %
              opener_text(r, brace));
}

namespace {

bool expects_cpu_section(const failure_record& r) {
  for (std::size_t i = 0; i < r.expected_count; ++i) {
    const element& test = *r.expected[i];
    if (test.what == element::type::sub_rule && test.rule == oil_grammar::cpu_section) return true;
    if (test.what == element::type::token_test && test.kind == section_keyword && test.text &&
        std::string(test.text) == "CPU") {
      return true;
    }
  }
  return false;
}

}  // namespace

// An object where the CPU section should begin: the objects were written
// without the section around them.
bool explain_missing_cpu_section(const run_diagnostics& diagnostics, const failure_record& r) {
  const token_iterator at = r.reported_at;
  if (at == r.end || at != r.furthest || at->kind != object_keyword || !expects_cpu_section(r)) {
    return false;
  }
  note_at(diagnostics, at->position, message("expected %1% here") % "`CPU'");
  note_at(diagnostics, at->position,
          message("the objects of a configuration are written inside its CPU section: "
                  "`CPU name { %1% ... };'") %
              quote_for_note(at->text()));
  return true;
}

}  // namespace osek
}  // namespace vedrin
