// The words of a DBC file, one at a time, the way the OIL lexer hands out
// its tokens: names, numbers, strings and the punctuation of the
// statements, each with its line. A DBC statement has no fixed end (BO_
// and SG_ end with their line), so every token also says whether it stands
// first on its line and whether that line is indented.
//
// Line ends are LF or CR LF (a lone CR counts as one too). Strings may
// run over several lines and keep their bytes as they are; outside them
// only ASCII is allowed. A byte that no token can start, and a string that
// does not end, are errors at their line.
#ifndef VEDRIN_DBC_DBC_LEXER_H
#define VEDRIN_DBC_DBC_LEXER_H

#include <cstddef>
#include <string>
#include <string_view>

#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace dbc {

enum class token_kind { name, number, string, symbol, end };

struct token {
  token_kind kind = token_kind::end;
  std::string text;  // a string's contents without the quotes and escapes
  int line = 0;
  bool first_on_line = false;
  bool indented = false;  // its line begins with a blank
};

class lexer {
 public:
  // `text` and `diagnostics` must outlive the lexer.
  lexer(const run_diagnostics& diagnostics, std::string_view text, const std::string& file);

  const token& peek() const { return next_; }
  token take();

  const std::string& file() const { return file_; }

 private:
  void advance();
  void skip_blanks();
  void read_string();
  void read_number();

  const run_diagnostics& diagnostics_;
  std::string_view text_;
  std::string file_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool line_start_ = true;
  bool line_indented_ = false;
  token next_;
};

}  // namespace dbc
}  // namespace vedrin

#endif
