// The OIL parser: cuts a source_text into tokens with the OIL lexer and
// matches the table-driven OIL grammar over the token list.
#ifndef VEDRIN_OSEK_OIL_PARSER_H
#define VEDRIN_OSEK_OIL_PARSER_H

#include "vedrin/osek/oil_syntax.h"
#include "vedrin/parse_tree.h"
#include "vedrin/source_text.h"
#include "vedrin/token.h"

namespace vedrin {
namespace syntax {

class parser {
 public:
  virtual ~parser() = default;
  virtual bool parse_tokens(token_list::const_iterator begin, token_list::const_iterator end,
                            parse_tree& result) = 0;
  // The tokens view the text's characters, which `tokens` takes over.
  virtual void tokenize(source_text text, token_list& tokens) = 0;
};

}  // namespace syntax

namespace osek {

struct model_context;

class oil_parser : public syntax::parser {
 public:
  // `shift_jis`: the lexer reads strings as Shift-JIS text (-sjis). The
  // context lets the notes under a syntax error tell a run
  // without a module option (implementation.oil then defines nothing).
  explicit oil_parser(bool shift_jis, const model_context& context)
      : shift_jis_(shift_jis), context_(&context) {}

  // Matches oil_file; on success appends the root clause (three children) to `result`.
  // A token after the CPU section is a syntax error.
  bool parse_tokens(syntax::token_list::const_iterator begin,
                    syntax::token_list::const_iterator end, syntax::parse_tree& result) override;
  // Matches one object_item and appends its clause.
  bool parse_object(syntax::token_list::const_iterator begin,
                    syntax::token_list::const_iterator end, syntax::parse_tree& result);
  // Fills `tokens` from the text with the OIL lexer.
  void tokenize(source_text text, syntax::token_list& tokens) override;
  // The OIL lexer with this parser's settings, for a reader that cuts a
  // text a stretch at a time.
  oil_syntax::separator lexer() const;

 private:
  bool shift_jis_;
  const model_context* context_;  // not owning
};

}  // namespace osek
}  // namespace vedrin

#endif
