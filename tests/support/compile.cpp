/*
 * Compiles each file in a run of its own and goes on after a failure, so output gathers the
 * messages of all files; an empty list counts as ok.
 */
#include "support/compile.h"

#include "support/process.h"

namespace nira_test {

compile_result compile_c(const std::string& directory, const std::vector<std::string>& files) {
  compile_result result;
  result.ok = true;
  for (const std::string& file : files) {
    process_result r = run_process(
        "/usr/bin/cc",
        {"-std=c99", "-Wall", "-Wextra", "-Werror", "-c", "-I" + directory,
         "-I" + test_dir() + "/fixtures/target", "-o", "/dev/null", file},
        directory);
    if (r.status != 0) result.ok = false;
    result.output += r.out + r.err;
  }
  return result;
}

}  // namespace nira_test
