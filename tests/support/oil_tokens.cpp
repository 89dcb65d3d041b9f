/*
 * Cuts the text into source lines, each with its own position, and drains the lexer over them into
 * a token list. The lexer's keywords and diagnostics come from one model context that is built on
 * first use and shared by every caller.
 */
#include "support/oil_tokens.h"

#include <memory>

#include "nira/installed_modules.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_syntax.h"
#include "vedrin/run_context.h"
#include "vedrin/source_text.h"
#include "vedrin/text_iterator.h"

namespace nira_test {

const vedrin::osek::model_context& installed_context() {
  // The context is built from run, so run must come first; being static, it is also destroyed
  // after the context.
  static const vedrin::run_context run;
  static const vedrin::osek::model_context context(run, nira::installed_modules());
  return context;
}

const vedrin::osek::oil_syntax::module_keywords& installed_keywords() {
  return installed_context().keywords;
}

const vedrin::run_diagnostics& english_diagnostics() { return installed_context().diagnostics; }

vedrin::syntax::token_list oil_tokens(const std::string& text) {
  auto file = std::make_shared<const std::string>("test.oil");
  vedrin::source_text lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t stop = text.find('\n', start);
    stop = stop == std::string::npos ? text.size() : stop + 1;
    lines.push_back({text.substr(start, stop - start),
                     vedrin::source_position(file, static_cast<int>(lines.size()) + 1)});
    start = stop;
  }
  vedrin::osek::oil_syntax::separator separator(english_diagnostics(), false,
                                                &installed_keywords());
  vedrin::syntax::text_iterator next(lines, false);
  const vedrin::syntax::text_iterator end(lines, true);
  vedrin::syntax::token_list tokens;
  vedrin::syntax::token t;
  while (separator.next_token(next, end, t)) tokens.append(t);
  return tokens;
}

}  // namespace nira_test
