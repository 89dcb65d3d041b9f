// Fuzz target: arbitrary bytes as an OIL input file, through the
// preprocessor and the OIL lexer. Diagnostics (reporter::terminator) are
// the normal answer to bad input; anything else that leaves the front end,
// and every crash, leak or undefined behaviour, is a fault.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "nira/process_state.h"
#include "vedrin/cmdline.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/preprocessor.h"
#include "vedrin/reporter.h"

namespace {

void preprocess_and_tokenize(const std::string& file) {
  vedrin::source_text text;
  {
    vedrin::preprocessor preprocessor;
    if (!preprocessor.open(file)) return;
    text = preprocessor.collect();
    preprocessor.close();
  }
  const char* argv[] = {"nira", nullptr};
  const vedrin::cmdline::option_array options = vedrin::cmdline::parse("", 1, argv);
  auto factory = std::make_shared<vedrin::osek::osek_sg_factory>(vedrin::run_context{options, "", "2.5"});
  vedrin::osek::current_factory() = factory;
  vedrin::syntax::token_list tokens;
  factory->create_parser()->tokenize(text, tokens);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = nira_fuzz::scratch_directory() + "/input.oil";
  nira_fuzz::write_bytes(file, data, size);
  nira::reset_process_state();
  std::ostringstream diagnostics;
  vedrin::set_diagnostic_stream(&diagnostics);
  try {
    preprocess_and_tokenize(file);
  } catch (const vedrin::reporter::terminator&) {
  }
  vedrin::set_diagnostic_stream(nullptr);
  vedrin::osek::current_factory().reset();
  return 0;
}
