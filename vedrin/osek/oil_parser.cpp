// The OIL parser's two steps: the whole text is cut into tokens first, then
// the grammar (oil_grammar.h) runs over the token list. Everything after
// tokenizing works on tokens, so a parse never reads the text again.
#include "vedrin/osek/oil_parser.h"

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_grammar.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/osek/syntax_notes.h"
#include "vedrin/pattern.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

using namespace oil_syntax;  // the token kinds

// A configuration ends with its CPU section. What follows it, a second CPU
// section or the rest of a file after a `};' typed one line too early,
// would otherwise be dropped without a word, and the objects in it with it.
// The parse is taken back first, as after any other syntax error; the
// tokens named stay, as they live in the token list.
// REQUIRES: the last node of `result` is the oil_file clause [version,
// implementation, cpu], appended from `mark` on, and `at` is the first
// token after it.
void report_text_after_cpu_section(syntax::token_iterator at, syntax::token_iterator end,
                                   syntax::parse_tree& result, std::size_t mark) {
  const run_diagnostics& diagnostics = result.diagnostics();
  const syntax::tree_array& cpu = clause_array(node_array(result.back()), 2);
  const std::string name = quote_for_note(clause_token(cpu, 1).text());
  const syntax::token& closing = clause_token(cpu, 4);
  result.truncate(mark);
  with_notes(
      [&] { syntax::report_syntax_error(at, end, result); },
      [&] {
        note_at(
            diagnostics, closing.position,
            message("the CPU section `%1%' ends here; every object goes inside its braces") % name);
        if (at->kind == section_keyword && at->value() == "CPU") {
          note_at(
              diagnostics, at->position,
              message("a configuration has one CPU section: move these objects into `%1%'") % name);
        }
      });
}

}  // namespace

// A file without a single token would otherwise fail without a word (no
// sequence commits before it has seen a token), so it gets the message a
// file cut off anywhere else gets, without a position: there is no token
// to point at.
bool oil_parser::parse_tokens(syntax::token_list::const_iterator begin,
                              syntax::token_list::const_iterator end,
                              syntax::parse_tree& result) {
  const run_diagnostics& diagnostics = context_->diagnostics;
  if (begin == end) reporter(diagnostics).error(message("syntax error before `%1%'") % "EOF");
  result.report_to(diagnostics);
  syntax::token_iterator position = begin;
  const std::size_t mark = result.size();
  const bool parsed = with_notes(
      [&] { return oil_grammar::oil_file(position, end, result); },
      [=] {
        write_syntax_notes(context_->diagnostics,
                           syntax::replay_failure(oil_grammar::oil_file, begin, end), *context_);
      });
  if (parsed && position != end) report_text_after_cpu_section(position, end, result, mark);
  return parsed;
}

bool oil_parser::parse_object(syntax::token_list::const_iterator begin,
                              syntax::token_list::const_iterator end,
                              syntax::parse_tree& result) {
  result.report_to(context_->diagnostics);
  syntax::token_iterator position = begin;
  return with_notes([&] { return oil_grammar::object_item(position, end, result); },
                    [=] {
                      write_syntax_notes(
                          context_->diagnostics,
                          syntax::replay_failure(oil_grammar::object_item, begin, end), *context_);
                    });
}

// The tokens go straight into the list, viewing their texts in the
// characters of `text`, which the list then holds.
void oil_parser::tokenize(source_text text, syntax::token_list& tokens) {
  lexer().tokenize(text, tokens);
  tokens.hold_source(text.take_characters());
}

oil_syntax::separator oil_parser::lexer() const {
  return oil_syntax::separator(context_->diagnostics, shift_jis_, &context_->keywords);
}

}  // namespace osek
}  // namespace vedrin
