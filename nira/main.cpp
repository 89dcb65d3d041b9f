#include <string>
#include <vector>

#include "nira/exit_status.h"
#include "vedrin/host_arguments.h"
#include "nira/run.h"
#include "vedrin/heap_settings.h"
#include "vedrin/host_console.h"

// Even the copy of the command line needs memory: without it, the program
// ends as a run out of memory does.
int main(int argc, char* argv[]) {
  vedrin::keep_freed_blocks_for_reuse();
  // Before the run has chosen its language, in English.
  const vedrin::run_diagnostics before_the_run;
  return nira::exit_status_of(before_the_run, [&] {
    const std::vector<std::string> words = vedrin::host_arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& word : words) pointers.push_back(word.c_str());
    pointers.push_back(nullptr);  // argv[argc] is null
    vedrin::use_host_console();
    return nira::run_process(static_cast<int>(words.size()), pointers.data());
  });
}
