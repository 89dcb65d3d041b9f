// The table is a fixed array of slots. A slot is filled first and marked in
// use last (with a signal fence between), and marked free before anything
// else touches it again, so a handler that interrupts the run between two
// instructions sees either a complete entry or none.
//
// The marks stand apart from the paths, side by side: a run empties the
// table at its start, and marks inside the slots would lie a page apart,
// so that emptying it touched a fresh page for every slot.
#include "vedrin/interrupt_cleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#else
#include <io.h>
#include <windows.h>
#endif

#include "vedrin/host_console.h"
#include "vedrin/host_path.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {

// Linux and the BSDs refuse longer paths (PATH_MAX counts the final zero).
const std::size_t path_capacity = 4096;
// A run of the whole middleware saves eight files and has one temporary
// file at a time.
const int slot_count = 32;

enum slot_state : int { slot_free = 0, slot_temporary, slot_folder };

volatile std::sig_atomic_t states[slot_count];
char paths[slot_count][path_capacity];

void remove_path(const char* path) {
#ifndef _WIN32
  ::unlink(path);  // safe in a signal handler
#else
  // The console's handler runs on a thread of its own, where the wide
  // name may be made.
  remove_host_file(path);
#endif
}

// Removes the folder `path` when it is empty.
void remove_empty_folder(const char* path) {
#ifndef _WIN32
  ::rmdir(path);  // safe in a signal handler; refuses a folder that holds anything
#else
  RemoveDirectoryW(host_path(path).c_str());
#endif
}

int hold(const std::string& path, slot_state state) {
  if (path.size() >= path_capacity) return -1;
  for (int i = 0; i < slot_count; ++i) {
    if (states[i] != slot_free) continue;
    std::memcpy(paths[i], path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    states[i] = state;
    return i;
  }
  fail_internal("interrupt cleanup table full");
}

}  // namespace

int hold_on_interrupt(const std::string& path) { return hold(path, slot_temporary); }
int hold_folder_on_interrupt(const std::string& path) { return hold(path, slot_folder); }

void release_on_interrupt(int slot_index) {
  if (slot_index < 0 || slot_index >= slot_count) return;
  states[slot_index] = slot_free;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void release_all_on_interrupt() {
  for (int i = 0; i < slot_count; ++i) release_on_interrupt(i);
}

void remove_held_files() {
  for (int i = 0; i < slot_count; ++i) {
    const std::sig_atomic_t state = states[i];
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (state == slot_temporary) remove_path(paths[i]);
  }
  for (int i = 0; i < slot_count; ++i) {
    const std::sig_atomic_t state = states[i];
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (state == slot_folder) remove_empty_folder(paths[i]);
  }
}

#ifndef _WIN32

namespace {

const int handled_signals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];
bool installed[3];
struct sigaction previous_pipe;
bool pipe_ignored = false;

extern "C" void on_interrupt(int signal_number) {
  write_held_error_lines();
  remove_held_files();
  struct sigaction default_action;
  std::memset(&default_action, 0, sizeof default_action);
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  sigaddset(&unblocked, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
  raise(signal_number);  // ends the program: the default action of all three
}

}  // namespace

interrupt_handling::interrupt_handling() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  // One cleanup at a time: a second signal waits until the first has ended
  // the program.
  for (int signal_number : handled_signals) sigaddset(&action.sa_mask, signal_number);
  for (int i = 0; i < 3; ++i) {
    installed[i] = false;
    if (sigaction(handled_signals[i], nullptr, &previous[i]) != 0) continue;
    if (previous[i].sa_handler == SIG_IGN) continue;
    installed[i] = sigaction(handled_signals[i], &action, nullptr) == 0;
  }
  struct sigaction ignore;
  std::memset(&ignore, 0, sizeof ignore);
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  pipe_ignored = sigaction(SIGPIPE, &ignore, &previous_pipe) == 0;
}

interrupt_handling::~interrupt_handling() {
  for (int i = 0; i < 3; ++i) {
    if (installed[i]) sigaction(handled_signals[i], &previous[i], nullptr);
    installed[i] = false;
  }
  if (pipe_ignored) sigaction(SIGPIPE, &previous_pipe, nullptr);
  release_all_on_interrupt();
  pipe_ignored = false;
}

namespace {
sigset_t mask_before_deferral;
}  // namespace

interrupts_deferred::interrupts_deferred() {
  sigset_t blocked;
  sigemptyset(&blocked);
  for (int signal_number : handled_signals) sigaddset(&blocked, signal_number);
  sigprocmask(SIG_BLOCK, &blocked, &mask_before_deferral);
}

interrupts_deferred::~interrupts_deferred() { sigprocmask(SIG_SETMASK, &mask_before_deferral, nullptr); }

#else

// The console's control events arrive on a thread of their own while the
// run goes on. The handler waits for renames in progress, removes the held
// files and ends the process at once, with the status a POSIX shell gives
// an interrupted command; make and ninja see a failure.
namespace {

volatile LONG renaming = 0;
const UINT interrupted_status = 130;

BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  while (InterlockedCompareExchange(&renaming, 0, 0) != 0) Sleep(1);
  remove_held_files();
  TerminateProcess(GetCurrentProcess(), interrupted_status);
  return TRUE;
}

bool handler_installed = false;

}  // namespace

interrupt_handling::interrupt_handling() { handler_installed = SetConsoleCtrlHandler(on_console_event, TRUE) != 0; }

interrupt_handling::~interrupt_handling() {
  if (handler_installed) SetConsoleCtrlHandler(on_console_event, FALSE);
  handler_installed = false;
  release_all_on_interrupt();
}

interrupts_deferred::interrupts_deferred() { InterlockedExchange(&renaming, 1); }
interrupts_deferred::~interrupts_deferred() { InterlockedExchange(&renaming, 0); }

#endif

}  // namespace vedrin
