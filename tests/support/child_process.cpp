/*
 * Forks a program with its output redirected into a temporary directory, and turns its raw wait
 * status and the two output files into a process_result once it has ended. The constructor returns
 * while the child runs under pid_; then either wait() reaps it, or a tracer that has reaped it
 * hands the raw status to ended(). Both paths set pid_ to -1, which tells the destructor that
 * there is nothing left to kill.
 */
#ifndef _WIN32

#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace nira_test {

child_process::child_process(const std::string& program, const std::vector<std::string>& args,
                             const std::string& directory, const std::function<void()>& in_child)
    : capture_(new scoped_temp_dir) {
  const std::string out_path = capture_->file("stdout");
  const std::string err_path = capture_->file("stderr");
  // Built before the fork, so the child allocates nothing for it; the pointers borrow the strings
  // of program and args.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    if (in_child) in_child();
    execv(program.c_str(), argv.data());
    // Reached only when execv() fails; _exit() keeps the child from flushing stdio buffers copied
    // from the parent.
    _exit(127);
  }
}

child_process::~child_process() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int raw = 0;
  waitpid(pid_, &raw, 0);
}

process_result child_process::wait() {
  int raw = 0;
  while (waitpid(pid_, &raw, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return ended(raw);
}

process_result child_process::ended(int raw) {
  // The process is already reaped and its number may be reused, so the destructor must not signal
  // it.
  pid_ = -1;
  process_result result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  result.out = read_file(capture_->file("stdout"));
  result.err = read_file(capture_->file("stderr"));
  return result;
}

std::unique_ptr<child_process> start_nira(const std::vector<std::string>& args, const std::string& directory,
                                          const std::function<void()>& in_child) {
  return std::unique_ptr<child_process>(new child_process(NIRA_BINARY, args, directory, in_child));
}

std::vector<std::string> temporary_files(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    // The shortest name accepted has six characters, such as ".a.tmp"; a bare ".tmp" is not
    // counted.
    const std::string name = it->path().filename().string();
    if (name.size() > 5 && name[0] == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace nira_test

#endif
