// The standard error holds its lines on POSIX hosts (host_console.h). Each
// case runs in a child whose standard error and output share one pipe, as
// they share a file under `2>&1`: every line written before the child ends
// must come out, in the order it was written, however it ends.
#ifndef _WIN32

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "vedrin/host_console.h"
#include "vedrin/interrupt_cleanup.h"

namespace {

struct ending {
  std::string text;  // both streams, as they arrived
  int status;        // exit status, or 128 + the signal
};

ending run_in_child(const std::function<void()>& scenario) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {"pipe failed", -1};
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipe_ends[0]);
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[1]);
    signal(SIGSEGV, SIG_DFL);
    signal(SIGABRT, SIG_DFL);
    vedrin::use_host_console();
    scenario();
    std::exit(0);
  }
  close(pipe_ends[1]);
  ending result{std::string(), -1};
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0) result.text.append(buffer, n);
  close(pipe_ends[0]);
  int raw = 0;
  waitpid(pid, &raw, 0);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return result;
}

// Lines enough to fill the held buffer several times over.
std::string many_lines() {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "nira: b1.oil:" + std::to_string(i) + ": warning: line\n";
  return text;
}

#if defined(__SANITIZE_ADDRESS__)
const bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
const bool sanitized = true;
#else
const bool sanitized = false;
#endif
#else
const bool sanitized = false;
#endif

void fault() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

struct held_case {
  const char* name;
  std::function<void()> scenario;
  std::string expected;
  int status;
};

TEST(held_console, every_line_comes_out_in_order_however_the_process_ends) {
  const std::string lines = many_lines();
  const held_case cases[] = {
      {"normal end", [] { std::cerr << "warning 1\n" << "note 1\n"; }, "warning 1\nnote 1\n", 0},
      {"exit after an error", [] { std::cerr << "error\n"; std::exit(1); }, "error\n", 1},
      {"more than the buffer holds", [&] { std::cerr << lines; }, lines, 0},
      {"line by line past the buffer",
       [&] {
         for (std::size_t at = 0; at < lines.size();) {
           const std::size_t end = lines.find('\n', at) + 1;
           std::cerr.write(lines.data() + at, static_cast<std::streamsize>(end - at));
           at = end;
         }
         std::abort();
       },
       lines, 128 + SIGABRT},
      {"abort", [] { std::cerr << "warning\n"; std::abort(); }, "warning\n", 128 + SIGABRT},
      {"fault", [] { std::cerr << "warning\n"; fault(); }, "warning\n", 128 + SIGSEGV},
      {"interrupt",
       [] {
         const vedrin::interrupt_handling interrupts;
         std::cerr << "warning\n";
         raise(SIGTERM);
       },
       "warning\n", 128 + SIGTERM},
      // Standard output in between: held lines before its later text, its
      // earlier text before held lines.
      {"standard output after a line",
       [] {
         std::cerr << "warning\n";
         std::cout << "layout\n";
         std::cout.flush();
         std::cerr << "note\n";
       },
       "warning\nlayout\nnote\n", 0},
      {"standard output not yet flushed",
       [] {
         std::cout << "dump\n";
         std::cerr << "warning\n";
         std::cout << "layout\n";
         std::cerr << "note\n";
       },
       "dump\nwarning\nlayout\nnote\n", 0},
  };
  for (const held_case& c : cases) {
    // A sanitizer reports the fault itself and ends the process its own way.
    if (sanitized && c.status == 128 + SIGSEGV) continue;
    const ending result = run_in_child(c.scenario);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_TRUE(result.text == c.expected) << c.name << ": got " << result.text.size() << " bytes:\n"
                                           << result.text.substr(0, 400);
  }
}

}  // namespace

#endif
