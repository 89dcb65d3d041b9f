// Ctrl+C on Windows. A run interrupted from its console after it has
// staged its files and before it renames any leaves the output folder as
// it found it (the earlier set whole, no temporary file); one interrupted
// while it renames finishes the renames first and leaves its whole set.
// Either way it ends with exit status 130, which make and ninja take for a
// failure.
//
// The moments are exact: the test holds the output folder's lock, so the
// run waits with every temporary file written, just before its renames;
// holding the last file of the set open keeps the run retrying that
// rename while the event comes. The event needs a console that both
// processes share: the run gets a console of its own, the test attaches
// to it, ignores the event itself and sends it to everything attached.
// Wine delivers Ctrl+C this way but refuses to send Ctrl+Break; the
// program handles both alike.
#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/large_inputs.h"
#include "support/process.h"
#include "vedrin/folder_lock.h"
#include "vedrin/host_path.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> module_files{"can_com_api.c", "can_com_api.h", "can_com_def.h", "can_com_table.c",
                                            "can_drv_def.h", "can_drv_table.c", "can_nm_def.h",  "can_nm_table.c"};

std::vector<std::string> middleware_args() {
  return {"-withoutinfo", "-I", data_dir(), "-n", "out", "-indirectnm_canmw", "config.oil"};
}

// Names of the form ".<name>.<process>.<n>.tmp" in `directory`.
std::vector<std::string> temporary_files(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(vedrin::host_path(directory), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = vedrin::host_name(it->path().filename());
    if (name.size() > 5 && name[0] == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
  }
  return names;
}

std::map<std::string, std::string> module_texts(const std::string& directory) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : module_files) {
    if (fs::exists(vedrin::host_path(directory + "/" + name))) texts[name] = read_file(directory + "/" + name);
  }
  return texts;
}

// A nira run with a console of its own (hidden) and its standard error in
// a file; killed at scope exit if it has not ended.
class console_run {
 public:
  console_run(const std::vector<std::string>& args, const std::string& directory)
      : err_path_(capture_.file("stderr")) {
    std::wstring command = vedrin::host_path(NIRA_BINARY).native();
    command = L"\"" + command + L"\"";
    for (const std::string& a : args) command += L" \"" + vedrin::host_path(a).native() + L"\"";
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE err = CreateFileW(vedrin::host_path(err_path_).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = in;
    startup.hStdOutput = err;
    startup.hStdError = err;
    // A new process group would start the run with Ctrl+C ignored; a new
    // console keeps the event away from the test runner's own console.
    started_ = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE, nullptr,
                              vedrin::host_path(directory).c_str(), &startup, &child_) != 0;
    CloseHandle(in);
    CloseHandle(err);
  }
  ~console_run() {
    if (!started_) return;
    if (WaitForSingleObject(child_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(child_.hProcess, 1);
    WaitForSingleObject(child_.hProcess, INFINITE);
    CloseHandle(child_.hThread);
    CloseHandle(child_.hProcess);
  }
  console_run(const console_run&) = delete;
  console_run& operator=(const console_run&) = delete;

  bool started() const { return started_; }
  bool running() const { return WaitForSingleObject(child_.hProcess, 0) == WAIT_TIMEOUT; }

  // Ctrl+C to every process of the run's console; the test ignores it
  // while it is attached there.
  bool interrupt() {
    FreeConsole();
    if (!AttachConsole(child_.dwProcessId)) return false;
    SetConsoleCtrlHandler(nullptr, TRUE);
    const bool sent = GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
    FreeConsole();
    SetConsoleCtrlHandler(nullptr, FALSE);
    return sent;
  }

  // The exit status, or -1 when the run has not ended within `limit`.
  int wait(std::chrono::milliseconds limit) {
    if (WaitForSingleObject(child_.hProcess, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(child_.hProcess, &code);
    return static_cast<int>(code);
  }
  std::string err() const { return read_file(err_path_); }

 private:
  scoped_temp_dir capture_;
  std::string err_path_;
  PROCESS_INFORMATION child_{};
  bool started_ = false;
};

// The number <n> of ".<name>.<process>.<n>.tmp": the order of the saves.
int serial_of(const std::string& temporary) {
  const std::size_t end = temporary.size() - 4;
  return std::stoi(temporary.substr(temporary.rfind('.', end - 1) + 1));
}

// The <name> of ".<name>.<process>.<n>.tmp".
std::string target_of(const std::string& temporary) {
  std::string name = temporary.substr(1);
  for (int part = 0; part < 3; ++part) name.erase(name.rfind('.'));
  return name;
}

// Waits until `directory` holds `count` temporary files, or the run ended
// or a minute went by (a loaded machine under wine starts programs slowly).
bool staged(const console_run& run, const std::string& directory, std::size_t count) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < limit && run.running()) {
    if (temporary_files(directory).size() == count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// The folder's earlier set, told apart from the run's own by its text;
// the run's own set is what a run without interruption writes.
class console_interrupt : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(work_.file("config.oil"), whole_middleware_oil());
    const process_result solo = run_nira(middleware_args(), work_.path());
    ASSERT_EQ(0, solo.status) << solo.err;
    own_set_ = module_texts(work_.file("out"));
    for (const std::string& name : module_files) write_file(work_.file("out/" + name), "earlier " + name + "\n");
    earlier_set_ = module_texts(work_.file("out"));
    ASSERT_EQ(module_files.size(), earlier_set_.size());
    lock_.reset(new vedrin::folder_locks({work_.file("out/" + module_files.front())}));
  }
  void expect_no_temporary_file() {
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.file("out")));
    EXPECT_EQ(std::vector<std::string>{}, temporary_files(work_.path()));
  }

  scoped_temp_dir work_;
  std::map<std::string, std::string> own_set_;
  std::map<std::string, std::string> earlier_set_;
  std::unique_ptr<vedrin::folder_locks> lock_;  // the runs wait for it before their renames
};

TEST_F(console_interrupt, before_the_renames_leaves_the_folder_as_it_was) {
  console_run run(middleware_args(), work_.path());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(staged(run, work_.file("out"), module_files.size())) << run.err();
  ASSERT_TRUE(run.interrupt());
  const int status = run.wait(std::chrono::seconds(60));

  EXPECT_EQ(130, status) << run.err();
  EXPECT_EQ("", run.err());
  expect_no_temporary_file();
  EXPECT_EQ(earlier_set_, module_texts(work_.file("out")));
}

TEST_F(console_interrupt, during_the_renames_leaves_the_whole_set) {
  console_run run(middleware_args(), work_.path());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(staged(run, work_.file("out"), module_files.size())) << run.err();
  // The last file renamed, open without leave to replace it: the run puts
  // the others in place and keeps trying that one.
  const std::vector<std::string> temporaries = temporary_files(work_.file("out"));
  const std::string last = *std::max_element(temporaries.begin(), temporaries.end(),
                                             [](const std::string& a, const std::string& b) {
                                               return serial_of(a) < serial_of(b);
                                             });
  HANDLE held = CreateFileW(vedrin::host_path(work_.file("out/" + target_of(last))).c_str(), GENERIC_READ,
                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  lock_.reset();
  const bool renaming = staged(run, work_.file("out"), 1);
  const bool sent = renaming && run.interrupt();
  // The run retries that rename for two seconds; by now the handler has
  // the event and waits for the renames to end.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  CloseHandle(held);
  ASSERT_TRUE(renaming) << run.err();
  ASSERT_TRUE(sent);
  const int status = run.wait(std::chrono::seconds(60));

  EXPECT_EQ(130, status) << run.err();
  EXPECT_EQ("", run.err());
  expect_no_temporary_file();
  EXPECT_EQ(own_set_, module_texts(work_.file("out")));
}

}  // namespace
}  // namespace nira_test

#endif
