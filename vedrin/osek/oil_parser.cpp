// The OIL parser's two steps: the whole text is cut into tokens first, then
// the grammar (oil_grammar.h) runs over the token list. Everything after
// tokenizing works on tokens, so a parse never reads the text again.
#include "vedrin/osek/oil_parser.h"

#include "vedrin/diagnostic_notes.h"
#include "vedrin/message.h"
#include "vedrin/osek/oil_grammar.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/osek/syntax_notes.h"
#include "vedrin/pattern.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

// A file without a single token would otherwise fail without a word (no
// sequence commits before it has seen a token), so it gets the message a
// file cut off anywhere else gets, without a position: there is no token
// to point at.
bool oil_parser::parse_tokens(syntax::token_list::const_iterator begin,
                              syntax::token_list::const_iterator end,
                              syntax::parse_tree& result) {
  if (begin == end) reporter().error(message("syntax error before `%1%'") % "EOF");
  syntax::token_iterator position = begin;
  return with_notes([&] { return oil_grammar::oil_file(position, end, result); }, [=] {
    write_syntax_notes(syntax::replay_failure(oil_grammar::oil_file, begin, end));
  });
}

bool oil_parser::parse_object(syntax::token_list::const_iterator begin,
                              syntax::token_list::const_iterator end,
                              syntax::parse_tree& result) {
  syntax::token_iterator position = begin;
  return with_notes([&] { return oil_grammar::object_item(position, end, result); }, [=] {
    write_syntax_notes(syntax::replay_failure(oil_grammar::object_item, begin, end));
  });
}

void oil_parser::tokenize(const source_text& text, syntax::token_list& tokens) {
  // The tokens go straight into the list, their texts into its store.
  // Growing copies every token, so the list starts with room for a third of
  // the characters, which holds the tokens of a usual input (most tokens
  // are followed by a blank, many are longer than one character); an input
  // with more grows by doubling. The pages of the room never used are not
  // touched, and they are given back at the end, so the list holds exactly
  // its tokens from then on.
  std::size_t characters = 0;
  for (const source_line& line : text) characters += line.text.size();
  tokens.reserve(characters / 3 + 1);
  oil_syntax::separator separator;
  separator.tokenize(text, tokens);
  tokens.shrink_to_fit();
}

std::shared_ptr<oil_parser> osek_sg_factory::create_parser() const {
  return std::make_shared<oil_parser>();
}

}  // namespace osek
}  // namespace vedrin
