// run_process() on POSIX hosts: fork, redirect, exec, wait.
#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace nira_test {

// Output goes to files instead of pipes, so the child cannot block on a full pipe while the parent
// waits; the files are read after the child has ended.
process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& directory) {
  scoped_temp_dir capture;
  const std::string out_path = capture.file("stdout");
  const std::string err_path = capture.file("stderr");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached when execv() fails, and reported by the same status as a failed chdir() or open().
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  process_result result;
  // An exit with 3 gives 3; a child ended by signal 9 gives 137.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  // Read before the return, since capture removes the files when it goes out of scope.
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

}  // namespace nira_test
