// The OIL lexer: cuts the preprocessed text into OIL tokens (numbers,
// strings, names and keywords, punctuation). Numbers keep their text as
// written; their values are read later by the attribute types. Every plain
// identifier goes through the reserved-name check while it is scanned.
#ifndef VEDRIN_OSEK_OIL_SYNTAX_H
#define VEDRIN_OSEK_OIL_SYNTAX_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/osek/word_table.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/separator.h"
#include "vedrin/source_text.h"
#include "vedrin/token.h"

namespace vedrin {
namespace osek {
namespace oil_syntax {

// The keywords the modules bring: the names of their object types and of
// their reference types, which the lexer gives those kinds.
struct module_keywords {
  std::vector<const char*> object_types;
  std::vector<const char*> reference_types;
};

class separator : public syntax::separator {
 public:
  // With `shift_jis` (-sjis) a backslash after a Shift-JIS lead byte in a
  // string is that character's second byte. Without `keywords` no name is
  // an object or reference type; they must outlive the lexer.
  // Its errors are written through `diagnostics`, which must outlive it.
  explicit separator(const run_diagnostics& diagnostics, bool shift_jis = false,
                     const module_keywords* keywords = nullptr)
      : diagnostics_(&diagnostics), shift_jis_(shift_jis), keywords_(keywords) {}

  // Its errors from here on through `diagnostics`, which must outlive it:
  // for a stretch whose errors have been said already.
  void report_to(const run_diagnostics& diagnostics) { diagnostics_ = &diagnostics; }

  // Cuts the whole of `text` into `tokens`, as calling next_token until it
  // answers false and appending each token would: the tokens that lie
  // within one line (nearly all) are scanned in one loop over the line and
  // go straight into the list; the rest go through next_token. A token
  // views its text in `text` (which must outlive the tokens) unless the
  // text had to be built, as for a string: the list keeps that copy.
  void tokenize(const source_text& text, syntax::token_list& tokens);
  // The same a stretch at a time: cuts the tokens from `next` on into
  // `tokens`, a line (or a token over lines) at a time, until `end`, or
  // until `cut` (the tokens cut so far in all, which it counts on) is at
  // least `until`. `next` starts at the start of a text and is moved on by
  // every stretch; this separator cuts that text alone, from its start.
  void tokenize(syntax::text_iterator& next, const syntax::text_iterator& end,
                syntax::token_list& tokens, std::size_t& cut, std::size_t until);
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
  bool scan_dots(syntax::text_iterator& next, const syntax::text_iterator& end,
                 syntax::token& result);
  bool scan_spelled_name(syntax::text_iterator& next, const syntax::text_iterator& end,
                         syntax::token& result);
  // The entry of a name: the reserved-name lists it is on in lists_bits,
  // and above kind_shift its keyword kind (0 when it is no keyword).
  std::uint32_t classify(std::string_view text);
  // Gives the name `result` holds its kind, and checks a plain identifier
  // against the reserved names.
  void classify_name(syntax::token& result);
  void fill_words();
  static constexpr std::uint32_t lists_bits = 0xff;
  static constexpr int kind_shift = 8;

  // Every reserved name of C and C++ with its lists and every keyword with
  // its kind (the fixed words and the object and reference type names the
  // modules bring), made when the first name is classified.
  word_table words_;
  // The last number scanned ends right before a letter or `_': the name
  // that follows is an attached_name.
  bool name_attached_ = false;
  // The text of the last token scanned, which that token views: it lives
  // until the next call, and the token list keeps a copy.
  std::string text_;
  const run_diagnostics* diagnostics_;
  bool shift_jis_;
  const module_keywords* keywords_;
};

}  // namespace oil_syntax
}  // namespace osek
}  // namespace vedrin

#endif
