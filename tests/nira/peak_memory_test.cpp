// A large run's peak memory grows with its input by a bounded number of
// bytes per input byte. The run reads its input an object at a time: it
// cuts the tokens of a few objects, parses and builds one, and drops its
// tokens and its clauses, so neither the tokens nor the parse tree of the
// whole input stand beside the model. A run that kept either, or a model
// that kept more per object, would still succeed; only its peak shows the
// loss, and this test reads that peak.
//
// The peak is the child's own high-water mark (VmHWM), read while it stops
// at its exit under ptrace: the counters of wait4 and getrusage also hold
// the memory of the test process the child was forked from. POSIX (Linux)
// hosts only, and not under a sanitizer, whose shadow memory dwarfs the
// program's own.
#if !defined(_WIN32) && defined(__linux__)

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/large_inputs.h"
#include "support/process.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NIRA_TEST_SHADOW_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define NIRA_TEST_SHADOW_MEMORY 1
#endif
#endif

namespace nira_test {
namespace {

const int ptrace_refused = 125;

void traced() {
  if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(ptrace_refused);
}

// The VmHWM line of /proc/PID/status, in bytes; 0 when it cannot be read.
long long high_water_mark(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      long long kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

struct measured_run {
  process_result result;
  long long peak = 0;  // bytes; 0 when the system refuses tracing
};

// Runs nira on `input` (written to a file) without a module option, so the
// run is the front end and the model, and reads its peak as it exits.
measured_run run_measured(const std::string& input) {
  scoped_temp_dir work;
  write_file(work.file("input.oil"), input);
  child_process child(NIRA_BINARY, {"input.oil"}, work.path(), traced);
  measured_run run;
  int raw = 0;
  waitpid(child.pid(), &raw, 0);  // stopped at its exec, or already ended
  if (!WIFSTOPPED(raw)) {
    run.result = child.ended(raw);
    return run;
  }
  ptrace(PTRACE_SETOPTIONS, child.pid(), nullptr,
         reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
  long pass_on = 0;
  for (;;) {
    ptrace(PTRACE_CONT, child.pid(), nullptr, reinterpret_cast<void*>(pass_on));
    waitpid(child.pid(), &raw, 0);
    if (!WIFSTOPPED(raw)) break;
    pass_on = 0;
    if ((raw >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      run.peak = high_water_mark(child.pid());
    } else if (WSTOPSIG(raw) != SIGTRAP) {
      pass_on = WSTOPSIG(raw);  // a signal on its way: deliver it
    }
  }
  run.result = child.ended(raw);
  return run;
}

// Peak bytes per input byte at the margin, between the 10,000 and 60,000
// objects below: 14.3 today (the model and the source text); 18.9 when the
// tokens of the objects built are kept, 21.9 when their clauses are, 16.7
// when each object keeps 300 bytes more. The bound lies between, with room
// for the allocator's rounding.
const double bytes_per_input_byte = 16.0;

TEST(peak_memory, grows_with_the_input_by_a_bounded_factor) {
#ifdef NIRA_TEST_SHADOW_MEMORY
  GTEST_SKIP() << "a sanitizer's shadow memory is no measure of the program's";
#endif
  // The difference of two runs, so that what every run needs at its start
  // (the program, its runtime, the IMPLEMENTATION section) cancels out.
  const std::string small = many_objects_oil(10000);
  const std::string large = many_objects_oil(60000);
  const measured_run small_run = run_measured(small);
  if (small_run.result.status == ptrace_refused) GTEST_SKIP() << "this system refuses ptrace";
  const measured_run large_run = run_measured(large);
  ASSERT_EQ(0, small_run.result.status) << small_run.result.err;
  ASSERT_EQ(0, large_run.result.status) << large_run.result.err;
  ASSERT_GT(small_run.peak, 0);
  ASSERT_GT(large_run.peak, small_run.peak);
  const double per_byte = static_cast<double>(large_run.peak - small_run.peak) /
                          static_cast<double>(large.size() - small.size());
  EXPECT_LT(per_byte, bytes_per_input_byte)
      << "peak " << small_run.peak << " bytes for " << small.size() << " input bytes, "
      << large_run.peak << " for " << large.size();
  std::cout << "peak memory per input byte at the margin: " << per_byte << "\n";
}

}  // namespace
}  // namespace nira_test

#else

#include <gtest/gtest.h>

// Left out off Linux, and said so in every run there.
TEST(peak_memory, needs_a_linux_host) {
  GTEST_SKIP() << "not on this host: the peak is read from /proc while the run stops at its exit under ptrace";
}

#endif
