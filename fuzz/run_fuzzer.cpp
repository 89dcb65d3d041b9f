// Fuzz target: the whole run, in-process, on arbitrary OIL text that follows
// the IMPLEMENTATION section the run itself writes (implementation.oil,
// which includes the shipped definition files of data/). Each input is run
// once with every module option and once with none but -os=ECC2, always
// with -debug, so the model checks, the -os= step, the dump and every
// module's generation all see it.
//
// A run may end in any diagnostic; a fault is a crash, a leak, undefined
// behaviour, a hang, an "internal error", or a line on the diagnostic
// stream that is no diagnostic of the program (the text of a standard
// exception that escaped to the entry function).
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "fuzz_support.h"
#include "nira/run.h"
#include "vedrin/reporter.h"

namespace {

const char* const module_options[] = {"-indirectnm_candrv", "-indirectnm_cannm", "-indirectnm_cancom",
                                      "-indirectnm_canmw", nullptr};

// Every line must be a diagnostic of the program, and none an internal error.
void check_diagnostics(const std::string& text, const char* option) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const bool diagnostic = line.compare(0, 6, "nira: ") == 0;
    if (!diagnostic || line == "nira: internal error") {
      nira_fuzz::report_fault(std::string("with ") + (option ? option : "no module option") + ": " + line);
    }
  }
}

void run_with(const char* option, const std::string& directory) {
  boost::system::error_code ignored;
  boost::filesystem::remove_all(directory + "/out", ignored);
  std::vector<std::string> args{"nira", "-debug", "-withoutinfo", "-I", NIRA_DATA_DIR, "-n", "out"};
  args.push_back(option ? option : "-os=ECC2");
  args.push_back("config.oil");

  std::ostringstream diagnostics, dump;
  vedrin::set_diagnostic_stream(&diagnostics);
  std::streambuf* const standard_output = std::cout.rdbuf(dump.rdbuf());
  nira::run_in(args, directory);
  std::cout.rdbuf(standard_output);
  vedrin::set_diagnostic_stream(nullptr);
  check_diagnostics(diagnostics.str(), option);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& directory = nira_fuzz::scratch_directory();
  const std::string head = "#include \"implementation.oil\"\n";
  std::vector<std::uint8_t> input(head.begin(), head.end());
  input.insert(input.end(), data, data + size);
  nira_fuzz::write_bytes(directory + "/config.oil", input.data(), input.size());
  for (const char* option : module_options) run_with(option, directory);
  return 0;
}
