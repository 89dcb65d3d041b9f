// Runs stopped from outside. SIGINT, SIGTERM and SIGHUP at several moments
// of a run (while the input is read, while it is checked, between the
// module files, while they are renamed into place and at any instant of a
// whole run): afterwards there is no temporary file and either no module
// file or the whole set, implementation.oil is whole or absent, and the
// run has ended by that very signal. A run killed with SIGKILL cannot
// clean up; the temporary files it leaves never take a final name, and
// the next run in that folder puts its whole set in place.
//
// The moments are made exact where the system allows: a FIFO as the input
// holds the run in its reading, and a tracer stops it at the creation of a
// chosen temporary file or at a chosen rename.
#ifndef _WIN32

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/large_inputs.h"
#include "support/process.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

const int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Module files in the order the whole-middleware run saves them.
const std::vector<std::string> saved_in_order{
    "can_com_api.h", "can_com_api.c", "can_com_def.h", "can_com_table.c",
    "can_nm_def.h",  "can_nm_table.c", "can_drv_def.h", "can_drv_table.c"};

std::vector<std::string> middleware_args() {
  return {"-withoutinfo", "-I", data_dir(), "-n", "out", "-indirectnm_canmw", "config.oil"};
}

// The child starts with the three signals at their default, as a shell
// starts a command, whatever the test runner inherited.
void default_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    signal(s, SIG_DFL);
    sigaddset(&set, s);
  }
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

std::vector<std::string> regular_files(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (fs::is_regular_file(fs::symlink_status(it->path()))) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool wait_until(const std::function<bool()>& condition) {
  for (int i = 0; i < 20000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class interrupted_runs : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(work_.file("config.oil"), whole_middleware_oil());
    const process_result solo = run_nira(middleware_args(), work_.path());
    ASSERT_EQ(0, solo.status) << solo.err;
    for (const std::string& name : saved_in_order) solo_files_[name] = read_file(work_.file("out/" + name));
    implementations_.insert(read_file(work_.file("implementation.oil")));
    run_nira({"missing.oil"}, work_.path());  // implementation.oil without modules
    implementations_.insert(read_file(work_.file("implementation.oil")));
    clear();
  }
  void clear() {
    fs::remove_all(work_.file("out"));
    fs::remove(work_.file("implementation.oil"));
  }
  // What every interrupted run must leave: no temporary file, no module
  // file of its own, implementation.oil whole or absent.
  void expect_nothing_of_the_run_left() {
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.path()));
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.file("out")));
    EXPECT_EQ(std::vector<std::string>{}, regular_files(work_.file("out")));
    if (fs::exists(work_.file("implementation.oil"))) {
      EXPECT_EQ(1u, implementations_.count(read_file(work_.file("implementation.oil"))));
    }
  }

  scoped_temp_dir work_;
  std::map<std::string, std::string> solo_files_;
  std::set<std::string> implementations_;  // whole ones, with the modules and without
};

// Opens the FIFO `path` that a child reads (waiting for the child to open
// it) and writes `text` into it; answers the write end.
int feed(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY);
  std::size_t done = 0;
  while (fd >= 0 && done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return fd;
}

TEST_F(interrupted_runs, while_reading_and_checking) {
  // A child that dies while the test still feeds it must not end the test.
  signal(SIGPIPE, SIG_IGN);
  enum moment { reading, checking };
  const struct {
    const char* name;
    moment when;
  } moments[] = {
      {"reading", reading},
      {"checking", checking},
  };
  for (const auto& m : moments) {
    for (int signal_number : interrupting_signals) {
      SCOPED_TRACE(std::string(m.name) + ", signal " + std::to_string(signal_number));
      clear();
      fs::remove(work_.file("config.oil"));
      fs::remove(work_.file("input.fifo"));
      std::vector<std::string> args = middleware_args();
      ASSERT_EQ(0, mkfifo(work_.file("input.fifo").c_str(), 0600));
      args.back() = "input.fifo";
      // Checking takes long on many objects; they need no module option.
      if (m.when == checking) args = {"-withoutinfo", "-n", "out", "input.fifo"};
      auto child = start_nira(args, work_.path(), default_signals);
      int input = -1;
      if (m.when == reading) {
        // A third of the input, and then no end: the run waits for more.
        const std::string text = whole_middleware_oil();
        input = feed(work_.file("input.fifo"), text.substr(0, text.size() / 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      } else {
        close(feed(work_.file("input.fifo"), many_objects_oil(20000)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      kill(child->pid(), signal_number);
      const process_result result = child->wait();
      if (input >= 0) close(input);
      EXPECT_EQ(128 + signal_number, result.status) << result.err;
      EXPECT_EQ("", result.err);
      expect_nothing_of_the_run_left();
    }
  }
}

// A signal at evenly spread instants of a whole run, from its start to
// past its end: each run leaves every file or none. A signal that comes
// after the last file was kept, while the program is on its way out, ends
// it by the signal with all its files in place.
TEST_F(interrupted_runs, at_any_instant_a_run_leaves_every_file_or_none) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(0, run_nira(middleware_args(), work_.path()).status);
  const auto length = std::chrono::steady_clock::now() - start;
  int interrupted = 0;
  const int steps = 12;
  for (int step = 0; step < steps; ++step) {
    const int signal_number = interrupting_signals[step % 3];
    SCOPED_TRACE("step " + std::to_string(step));
    clear();
    auto child = start_nira(middleware_args(), work_.path(), default_signals);
    std::this_thread::sleep_for(length * step / (steps - 2));
    kill(child->pid(), signal_number);
    const process_result result = child->wait();
    EXPECT_EQ("", result.err);
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.path()));
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.file("out")));
    if (result.status != 0) {
      EXPECT_EQ(128 + signal_number, result.status);
      ++interrupted;
    }
    if (regular_files(work_.file("out")).empty()) {
      EXPECT_NE(0, result.status);
    } else {
      for (const auto& file : solo_files_) EXPECT_EQ(file.second, read_file(work_.file("out/" + file.first)));
    }
    if (fs::exists(work_.file("implementation.oil"))) {
      EXPECT_EQ(1u, implementations_.count(read_file(work_.file("implementation.oil"))));
    }
  }
  EXPECT_GT(interrupted, 0) << "no signal arrived while a run was going on";
}

// ---- exact moments, by tracing the child's system calls ----

const int ptrace_refused = 125;

void traced() {
  default_signals();
  if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(ptrace_refused);
}

using syscall_entry = std::function<bool(const __ptrace_syscall_info&)>;

// Runs the traced child until `at` answers true on entering a system call,
// sends it `signal_number` there and lets it go on to its end. `reached`
// tells whether the moment came.
process_result signal_at(child_process& child, const syscall_entry& at, int signal_number, bool& reached) {
  reached = false;
  int raw = 0;
  waitpid(child.pid(), &raw, 0);
  if (!WIFSTOPPED(raw)) return child.ended(raw);  // ptrace refused
  ptrace(PTRACE_SETOPTIONS, child.pid(), nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  long pass_on = 0;
  for (;;) {
    ptrace(PTRACE_SYSCALL, child.pid(), nullptr, reinterpret_cast<void*>(pass_on));
    waitpid(child.pid(), &raw, 0);
    if (!WIFSTOPPED(raw)) return child.ended(raw);
    pass_on = 0;
    if (WSTOPSIG(raw) != (SIGTRAP | 0x80)) {  // a signal on its way: deliver it
      if (WSTOPSIG(raw) != SIGTRAP) pass_on = WSTOPSIG(raw);
      continue;
    }
    __ptrace_syscall_info info;
    if (reached || ptrace(PTRACE_GET_SYSCALL_INFO, child.pid(), reinterpret_cast<void*>(sizeof info), &info) <= 0) {
      continue;
    }
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY && at(info)) {
      reached = true;
      kill(child.pid(), signal_number);
    }
  }
}

bool is_rename(const __ptrace_syscall_info& info) {
  const unsigned long long number = info.entry.nr;
#ifdef SYS_rename
  if (number == SYS_rename) return true;
#endif
#ifdef SYS_renameat
  if (number == SYS_renameat) return true;
#endif
#ifdef SYS_renameat2
  if (number == SYS_renameat2) return true;
#endif
  return false;
}

// An exclusive create: how a save makes its temporary file.
bool is_exclusive_create(const __ptrace_syscall_info& info) {
#ifdef SYS_open
  if (info.entry.nr == SYS_open) return (info.entry.args[1] & O_EXCL) != 0;
#endif
  return info.entry.nr == SYS_openat && (info.entry.args[2] & O_EXCL) != 0;
}

// The entry of the `count`-th rename: the temporary file is complete and
// about to take the final name.
syscall_entry at_rename(int count) {
  auto seen = std::make_shared<int>(0);
  return [=](const __ptrace_syscall_info& info) { return is_rename(info) && ++*seen == count; };
}

// The first system call after the `count`-th temporary file was created:
// the file exists and its text is still to be written.
syscall_entry after_temporary_created(int count) {
  auto seen = std::make_shared<int>(0);
  auto armed = std::make_shared<bool>(false);
  return [=](const __ptrace_syscall_info& info) {
    if (*armed) return true;
    if (is_exclusive_create(info) && ++*seen == count) *armed = true;
    return false;
  };
}

// A signal while the temporary files are written: the run removes them,
// and the output folder it made, and no module file takes its name. A signal once the renames have begun
// waits for the last of them: the whole set is in place, and the run ends
// by the signal all the same.
TEST_F(interrupted_runs, while_the_files_are_written_and_renamed) {
  const struct {
    const char* name;
    syscall_entry at;
    int signal_number;
    bool whole_set;
  } cases[] = {
      {"implementation.oil's temporary file", after_temporary_created(1), SIGTERM, false},
      {"the third module file's temporary file", after_temporary_created(4), SIGINT, false},
      {"between the fifth and sixth module files", after_temporary_created(7), SIGHUP, false},
      {"the last module file's temporary file", after_temporary_created(9), SIGTERM, false},
      {"the rename of the first module file", at_rename(2), SIGINT, true},
      {"the rename of the fifth module file", at_rename(6), SIGHUP, true},
      {"the rename of the last module file", at_rename(9), SIGTERM, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    child_process child(NIRA_BINARY, middleware_args(), work_.path(), traced);
    bool reached = false;
    const process_result result = signal_at(child, c.at, c.signal_number, reached);
    if (!reached && result.status == ptrace_refused) GTEST_SKIP() << "this system refuses ptrace";
    ASSERT_TRUE(reached) << result.err;
    EXPECT_EQ(128 + c.signal_number, result.status);
    EXPECT_EQ("", result.err);
    if (!c.whole_set) {
      expect_nothing_of_the_run_left();
      EXPECT_FALSE(fs::exists(work_.file("out")));  // the run made it, and it goes with the run
      continue;
    }
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.file("out")));
    for (const auto& file : solo_files_) EXPECT_EQ(file.second, read_file(work_.file("out/" + file.first)));
  }
}

TEST(killed_runs, a_left_temporary_file_never_takes_a_final_name_nor_disturbs_the_next_run) {
  scoped_temp_dir work;
  write_file(work.file("config.oil"), read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"));
  const process_result solo = run_nira(middleware_args(), work.path());
  ASSERT_EQ(0, solo.status) << solo.err;
  std::map<std::string, std::string> solo_files;
  for (const std::string& name : saved_in_order) solo_files[name] = read_file(work.file("out/" + name));
  const std::string implementation = read_file(work.file("implementation.oil"));

  const struct {
    int rename;                      // the run is killed at this rename
    std::string folder;              // where the temporary files stay
    std::vector<std::string> files;  // whose temporary files they are
  } cases[] = {
      {1, ".", {"implementation.oil"}},
      // The first two module files are in place, the other six still
      // temporary files.
      {4, "out", std::vector<std::string>(saved_in_order.begin() + 2, saved_in_order.end())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front());
    fs::remove_all(work.file("out"));
    fs::remove(work.file("implementation.oil"));
    child_process child(NIRA_BINARY, middleware_args(), work.path(), traced);
    bool reached = false;
    const process_result killed = signal_at(child, at_rename(c.rename), SIGKILL, reached);
    if (!reached && killed.status == ptrace_refused) GTEST_SKIP() << "this system refuses ptrace";
    ASSERT_TRUE(reached) << killed.err;
    ASSERT_EQ(128 + SIGKILL, killed.status);
    const std::vector<std::string> left = temporary_files(work.file(c.folder));
    ASSERT_EQ(c.files.size(), left.size());
    std::map<std::string, std::string> left_texts;
    for (const std::string& file : c.files) {
      EXPECT_FALSE(fs::exists(work.file(c.folder + "/" + file)));
      EXPECT_EQ(1, std::count_if(left.begin(), left.end(), [&](const std::string& name) {
                  return name.find("." + file + ".") == 0;
                })) << file;
    }
    for (const std::string& name : left) left_texts[name] = read_file(work.file(c.folder + "/" + name));

    const process_result next = run_nira(middleware_args(), work.path());
    EXPECT_EQ(0, next.status);
    EXPECT_EQ("", next.err);
    EXPECT_EQ(implementation, read_file(work.file("implementation.oil")));
    for (const auto& file : solo_files) EXPECT_EQ(file.second, read_file(work.file("out/" + file.first)));
    EXPECT_EQ(left, temporary_files(work.file(c.folder)));  // still there, never renamed or reused
    for (const auto& text : left_texts) {
      EXPECT_EQ(text.second, read_file(work.file(c.folder + "/" + text.first)));
      fs::remove(work.file(c.folder + "/" + text.first));
    }
  }
}

}  // namespace
}  // namespace nira_test

#else

#include <gtest/gtest.h>

// Left out on Windows, and said so in every run there.
TEST(interrupted_runs, needs_a_posix_host) {
  GTEST_SKIP() << "not on Windows: POSIX signals, FIFOs and ptrace; Windows has no interrupt cleanup (vedrin/interrupt_cleanup.cpp)";
}

#endif
