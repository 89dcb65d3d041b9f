// The run's way from its source text to its model: the text is cut into
// tokens a stretch at a time, and each object of the CPU section is
// parsed and built as soon as its tokens are there; its tokens and clauses
// then go. So neither the tokens nor the parse tree of the whole input
// ever stand beside the model, and a run holds its source text, the model
// and the tokens of a few objects.
//
// What the run says is what reading the whole input first would say: the
// lexer's diagnostics come as the text is cut (a lexer error ends the run
// there, as it would), those of the parse and the build are held back
// until the input has been read to its end. Whatever else stops the
// reading (an error of the parse or the build, or an input this piecewise
// reading cannot take) sends the run the other way, the whole input
// parsed first: a syntax error anywhere is reported as that parse reports
// it; an input without one gets the held diagnostics and the error that
// stopped the build.
#ifndef VEDRIN_OSEK_MODEL_BUILD_H
#define VEDRIN_OSEK_MODEL_BUILD_H

#include <memory>
#include <string>

#include "vedrin/source_text.h"

namespace vedrin {
namespace osek {

class oil_data;
class oil_parser;
struct model_context;

// The model of `text` (preprocessed from `input_file`), built under
// `context` (which `parser` is made with); null when the input does not
// parse (reported). Errors end the run (reporter::terminator).
std::shared_ptr<oil_data> build_model(const source_text& text, const std::string& input_file,
                                      oil_parser& parser, const model_context& context);

}  // namespace osek
}  // namespace vedrin

#endif
