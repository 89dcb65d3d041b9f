// Fuzz target: arbitrary bytes as an OIL input file, through the
// preprocessor and the OIL lexer. Diagnostics (reporter::terminator) are
// the normal answer to bad input; anything else that leaves the front end,
// and every crash, leak or undefined behaviour, is a fault.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "fuzz_support.h"
#include "nira/installed_modules.h"
#include "vedrin/cmdline.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/preprocessor.h"
#include "vedrin/reporter.h"
#include "vedrin/run_context.h"
#include "vedrin/run_diagnostics.h"

namespace {

void preprocess_and_tokenize(const std::string& file, std::ostream& diagnostics) {
  const char* argv[] = {"nira", nullptr};
  vedrin::run_context context(diagnostics);
  context.options = vedrin::cmdline::parse(context.diagnostics, "", 1, argv);
  context.oil_version = "2.5";
  vedrin::source_text text;
  {
    vedrin::preprocessor preprocessor(context);
    if (!preprocessor.open(file)) return;
    text = preprocessor.collect();
    preprocessor.close();
  }
  vedrin::syntax::token_list tokens;
  // The module keywords as a run gives them to the lexer.
  const vedrin::osek::model_context modules(context, nira::installed_modules());
  vedrin::osek::oil_parser(context.front_end.shift_jis, modules).tokenize(std::move(text), tokens);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = nira_fuzz::scratch_directory() + "/input.oil";
  nira_fuzz::write_bytes(file, data, size);
  nira::install_modules();
  std::ostringstream diagnostics;
  try {
    preprocess_and_tokenize(file, diagnostics);
  } catch (const vedrin::reporter::terminator&) {
  }
  return 0;
}
