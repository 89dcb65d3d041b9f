// The OIL lexer: cuts the preprocessed text into OIL tokens (numbers,
// strings, names and keywords, punctuation). Numbers keep their text as
// written; their values are read later by the attribute types. Every plain
// identifier goes through the reserved-name check while it is scanned.
#ifndef VEDRIN_OSEK_OIL_SYNTAX_H
#define VEDRIN_OSEK_OIL_SYNTAX_H

#include <string>
#include <unordered_map>

#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/separator.h"

namespace vedrin {
namespace osek {
namespace oil_syntax {

class separator : public syntax::separator {
 public:
  bool next_token(syntax::text_iterator& next, const syntax::text_iterator& end,
                  syntax::token& result) override;

  // Each scanner starts at the first character of its token, moves `next`
  // past it and answers true.
  virtual bool scan_number(syntax::text_iterator& next, const syntax::text_iterator& end,
                           syntax::token& result);
  virtual bool scan_string(syntax::text_iterator& next, const syntax::text_iterator& end,
                           syntax::token& result);
  virtual bool scan_identifier(syntax::text_iterator& next, const syntax::text_iterator& end,
                               syntax::token& result);

 private:
  bool scan_signed_number(syntax::text_iterator& next, const syntax::text_iterator& end,
                          syntax::token& result);
  token_kind classify(const std::string& text);

  // Every keyword with its kind: the fixed words and the object and
  // reference type names the modules registered, read from the module
  // registry when the first name is classified. One table, so that a name
  // costs one lookup.
  bool registered_names_read_ = false;
  std::unordered_map<std::string, token_kind> keywords_;
  // The text of the last token scanned, which that token views: it lives
  // until the next call, and the token list keeps a copy.
  std::string text_;
};

}  // namespace oil_syntax
}  // namespace osek
}  // namespace vedrin

#endif
