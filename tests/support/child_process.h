// A nira child that runs while the test goes on: started, then signalled,
// traced or simply waited for, with several of them at once. Its output
// goes to files until it has ended. POSIX hosts only.
#ifndef NIRA_TESTS_SUPPORT_CHILD_PROCESS_H
#define NIRA_TESTS_SUPPORT_CHILD_PROCESS_H

#ifndef _WIN32

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/process.h"

namespace nira_test {

class child_process {
 public:
  // Starts `program` with `args` in `directory`; `in_child` runs in the
  // child just before it becomes the program (limits, tracing) and may
  // only make system calls.
  child_process(const std::string& program, const std::vector<std::string>& args,
                const std::string& directory, const std::function<void()>& in_child = {});
  // A child not waited for is killed and reaped.
  ~child_process();
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  pid_t pid() const { return pid_; }
  // Waits for the end and collects status and output.
  process_result wait();
  // For a tracer that has reaped the child itself.
  process_result ended(int raw_status);

 private:
  std::unique_ptr<scoped_temp_dir> capture_;
  pid_t pid_ = -1;
};

// The nira binary of this build, started.
std::unique_ptr<child_process> start_nira(const std::vector<std::string>& args, const std::string& directory,
                                          const std::function<void()>& in_child = {});

// The names in `directory` (not below it) that look like the temporary
// files of a save: ".<name>.<...>.tmp".
std::vector<std::string> temporary_files(const std::string& directory);

}  // namespace nira_test

#endif
#endif
