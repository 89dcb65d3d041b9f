// Fuzz target: the whole run, in-process, on arbitrary OIL text that follows
// the IMPLEMENTATION section the run itself writes (implementation.oil,
// which includes the shipped definition files of data/). Each input is run
// once with every module option and once with none but -os=ECC2, always
// with -debug, some runs in Japanese, so the model checks, the -os= step,
// the dump, every module's generation and both message tables all see it.
//
// A run may end in any diagnostic; a fault is a crash, a leak, undefined
// behaviour, a hang, or an exception other than a diagnostic reaching the
// entry function (an internal error, or a standard exception whose text
// would be all the user sees).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "nira/exit_status.h"
#include "nira/run.h"
#include "vedrin/reporter.h"

namespace {

// Each module option in turn, then none; the language and the Shift-JIS
// switch vary along, so the Japanese texts (and their placeholders) are
// formatted too, and the COM runs write the CAN database and the frame
// pictures.
const struct {
  const char* option;
  const char* extra;
  const char* view;  // -dbc, -layout or nothing
} runs[] = {
    {"-indirectnm_candrv", "-le", nullptr},
    {"-indirectnm_cannm", "-lj", nullptr},
    {"-indirectnm_cancom", "-sjis", "-dbc"},
    {"-indirectnm_canmw", "-lj", "-layout"},
    {nullptr, "-os=ECC2", nullptr},
};

// The run must have ended by returning or by a diagnostic; the diagnostics
// themselves may span lines, as they quote input text.
void check_ending(const std::string& diagnostics, const char* option) {
  const nira::ending e = nira::last_ending();
  if (e == nira::ending::returned || e == nira::ending::diagnostic) return;
  nira_fuzz::report_fault(std::string("with ") + (option ? option : "no module option") +
                          ", not a diagnostic:\n" + diagnostics);
}

void run_with(const char* option, const char* extra, const char* view,
              const std::string& directory) {
  std::error_code ignored;
  std::filesystem::remove_all(directory + "/out", ignored);
  std::vector<std::string> args{"nira", "-debug", "-withoutinfo", "-I", NIRA_DATA_DIR, "-n", "out"};
  if (option) args.push_back(option);
  args.push_back(extra);
  if (view) args.push_back(view);
  args.push_back("config.oil");

  std::ostringstream diagnostics, dump;
  std::streambuf* const standard_output = std::cout.rdbuf(dump.rdbuf());
  nira::run_in(args, directory, diagnostics);
  std::cout.rdbuf(standard_output);
  check_ending(diagnostics.str(), option);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& directory = nira_fuzz::scratch_directory();
  const std::string head = "#include \"implementation.oil\"\n";
  std::vector<std::uint8_t> input(head.begin(), head.end());
  input.insert(input.end(), data, data + size);
  nira_fuzz::write_bytes(directory + "/config.oil", input.data(), input.size());
  for (const auto& r : runs) run_with(r.option, r.extra, r.view, directory);
  return 0;
}
