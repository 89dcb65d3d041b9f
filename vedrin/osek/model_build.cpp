#include "vedrin/osek/model_build.h"

#include <cstddef>
#include <ostream>
#include <sstream>
#include <utility>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/input_notes.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_grammar.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/parse_tree.h"
#include "vedrin/reporter.h"
#include "vedrin/text_iterator.h"

namespace vedrin {
namespace osek {

namespace {

using namespace oil_syntax;  // the token kinds
using syntax::token_iterator;

// What the build says is held back until the input has been read: the
// build writes through diagnostics of its own, in the run's language, into
// a buffer, and a model context that names them. The lexer writes through
// the run's own as it cuts. write_out lets the held lines go, in the order
// written.
class held_diagnostics {
 public:
  explicit held_diagnostics(const model_context& context)
      : run_(context.diagnostics), held_(context.diagnostics, text_), build_(context, held_) {}
  held_diagnostics(const held_diagnostics&) = delete;
  held_diagnostics& operator=(const held_diagnostics&) = delete;

  // The context the build is handed.
  const model_context& build() const { return build_; }
  void write_out() {
    const std::string text = text_.str();
    if (!text.empty()) run_.stream() << text << std::flush;
  }

 private:
  const run_diagnostics& run_;
  std::ostringstream text_;
  const run_diagnostics held_;
  const model_context build_;
};

// How many tokens the lexer cuts at least when more are needed: a few
// objects' worth, so that the list is rarely moved, and small beside the
// input.
constexpr std::size_t stretch = 4096;

// The input's tokens from the first one not yet read on, cut a stretch at
// a time: the tokens read are dropped as more are cut.
class token_stream {
 public:
  token_stream(const source_text& text, separator lexer)
      : lexer_(std::move(lexer)), next_(text, false), end_(text, true) {}

  token_iterator begin() const { return tokens_.begin() + first_; }
  // Whether `n` tokens are left to read.
  bool has(std::size_t n) {
    while (tokens_.size() - first_ < n) {
      if (!cut_more()) return false;
    }
    return true;
  }
  // The end of the statement at the first token not yet read: the token
  // after the first `;' outside the braces opened after it (or closing a
  // brace opened before it); null when the input ends first.
  token_iterator statement_end() {
    for (;;) {
      for (; scanned_ < tokens_.size(); ++scanned_) {
        const int kind = tokens_[scanned_].kind;
        if (kind == left_brace) {
          ++depth_;
        } else if (kind == right_brace) {
          --depth_;
        } else if (kind == semicolon && depth_ <= 0) {
          return tokens_.begin() + scanned_ + 1;
        }
      }
      if (!cut_more()) return nullptr;
    }
  }
  // The tokens before `end` have been read.
  void read_to(token_iterator end) {
    first_ = static_cast<std::size_t>(end - tokens_.begin());
    scanned_ = first_;
    depth_ = 0;
  }
  // How many tokens have been cut.
  std::size_t cut() const { return cut_; }
  // Whether the lexer is at work: what it throws is its own error.
  bool lexing() const { return lexing_; }

 private:
  bool cut_more() {
    if (first_ > 0 && first_ >= tokens_.size() / 2) {
      tokens_.drop_front(first_);
      scanned_ -= first_;
      first_ = 0;
    }
    const std::size_t before = tokens_.size();
    lexing_ = true;
    lexer_.tokenize(next_, end_, tokens_, cut_, cut_ + stretch);
    lexing_ = false;
    return tokens_.size() != before;
  }

  separator lexer_;
  syntax::text_iterator next_;
  const syntax::text_iterator end_;
  syntax::token_list tokens_;
  std::size_t first_ = 0;    // the first token not yet read
  std::size_t scanned_ = 0;  // how far statement_end has looked, and the
  int depth_ = 0;            // braces open there
  std::size_t cut_ = 0;
  bool lexing_ = false;
};

// The end of the statement at the first token not yet read, when `rule`
// matches exactly its tokens (its clause is then `tree`'s one node); null
// otherwise.
token_iterator parse_statement(syntax::rule_function rule, token_stream& input,
                               syntax::parse_tree& tree) {
  const token_iterator end = input.statement_end();
  if (!end) return nullptr;
  token_iterator position = input.begin();
  tree.clear();
  if (!rule(position, end, tree) || position != end || tree.size() != 1) return nullptr;
  return end;
}

// Builds `model` a statement at a time: the OIL_VERSION statement, the
// IMPLEMENTATION section, the CPU section's head, each object, its tail.
// The grammar's rules for each piece match what oil_file matches over the
// whole input. False where the input takes another shape.
bool build_as_read(oil_data& model, token_stream& input, const run_diagnostics& diagnostics) {
  syntax::parse_tree tree;
  tree.report_to(diagnostics);
  for (syntax::rule_function rule : {&oil_grammar::version_statement,
                                     &oil_grammar::implementation_section}) {
    const token_iterator end = parse_statement(rule, input, tree);
    if (!end) return false;
    model.build_section(tree.front());
    input.read_to(end);
  }
  if (!input.has(3)) return false;
  token_iterator position = input.begin();
  tree.clear();
  if (!oil_grammar::cpu_section_head(position, position + 3, tree)) return false;
  model.begin_cpu(node_array(tree.front()));
  input.read_to(position);
  for (;;) {
    if (!input.has(1)) return false;
    if (input.begin()->kind == right_brace) break;
    const token_iterator end = parse_statement(&oil_grammar::object_item, input, tree);
    if (!end) return false;
    model.build_object(tree.front());
    input.read_to(end);
  }
  const token_iterator end = parse_statement(&oil_grammar::cpu_section_tail, input, tree);
  if (!end) return false;
  model.end_cpu(node_array(tree.front()));
  input.read_to(end);
  return !input.has(1);
}

bool holds_no_text(const source_text& text) {
  for (const source_line& line : text) {
    if (line.text.find_first_not_of(" \t\r\n\f\v") != std::string::npos) return false;
  }
  return true;
}

// The whole input's tokens into `tree`, then oil_file over them, as the
// parser's entry reports a syntax error. The first `cut_before` tokens were
// cut already, and what the lexer had to say of them is said. An empty
// input fails at its end, where the error can name no line.
bool parse_whole(const source_text& text, const std::string& input_file, oil_parser& parser,
                 const run_diagnostics& diagnostics, std::size_t cut_before, syntax::parse_tree& tree) {
  syntax::token_list& tokens = tree.tokens();
  separator lexer = parser.lexer();
  syntax::text_iterator next(text, false);
  const syntax::text_iterator end(text, true);
  std::size_t cut = 0;
  {
    std::ostringstream said;
    const run_diagnostics already_said(diagnostics, said);
    lexer.report_to(already_said);
    lexer.tokenize(next, end, tokens, cut, cut_before);
    lexer.report_to(diagnostics);
  }
  lexer.tokenize(next, end, tokens, cut, static_cast<std::size_t>(-1));
  const bool empty_input = holds_no_text(text);
  return with_notes([&] { return parser.parse_tokens(tokens.begin(), tokens.end(), tree); },
                    [&] { if (empty_input) note_empty_input(diagnostics, input_file); });
}

}  // namespace

std::shared_ptr<oil_data> build_model(const source_text& text, const std::string& input_file,
                                      oil_parser& parser, const model_context& context) {
  held_diagnostics held(context);
  token_stream input(text, parser.lexer());
  bool stopped = false;
  {
    const auto model = std::make_shared<oil_data>(&held.build());
    // An object takes a line at least, so the lines are a bound the index
    // of a large input comes near.
    model->expect_elements(text.size());
    try {
      if (build_as_read(*model, input, held.build().diagnostics)) {
        held.write_out();
        model->read_with(&context);
        return model;
      }
    } catch (const reporter::terminator&) {
      if (input.lexing()) throw;
      stopped = true;
    } catch (...) {
      held.write_out();
      throw;
    }
  }
  syntax::parse_tree tree;
  if (!parse_whole(text, input_file, parser, context.diagnostics, input.cut(), tree)) return nullptr;
  if (stopped) {
    // No syntax error comes before the error that stopped the build.
    held.write_out();
    throw reporter::terminator();
  }
  // An input the piecewise reading did not take, which parses as a whole:
  // built from its whole tree, which says again what was held.
  const auto model = std::make_shared<oil_data>(&context);
  model->build(nullptr, tree.front());
  return model;
}

}  // namespace osek
}  // namespace vedrin
