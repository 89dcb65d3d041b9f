// The table is a fixed array of slots. A slot is filled first and marked in
// use last (with a signal fence between), and marked free before anything
// else touches it again, so a handler that interrupts the run between two
// instructions sees either a complete entry or none.
#include "vedrin/interrupt_cleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#else
#include <io.h>
#endif

#include "vedrin/reporter.h"

namespace vedrin {

namespace {

// Linux and the BSDs refuse longer paths (PATH_MAX counts the final zero).
const std::size_t path_capacity = 4096;
// A run of the whole middleware saves eight files and has one temporary
// file at a time.
const int slot_count = 32;

enum slot_state : int { slot_free = 0, slot_temporary, slot_saved };

struct slot {
  volatile std::sig_atomic_t state;
  file_identity identity;
  char path[path_capacity];
};

slot slots[slot_count];

void remove_path(const char* path) {
#ifndef _WIN32
  ::unlink(path);
#else
  ::_unlink(path);
#endif
}

}  // namespace

int hold_on_interrupt(const std::string& path, held_file kind, const file_identity& identity) {
  if (path.size() >= path_capacity) return -1;
  for (int i = 0; i < slot_count; ++i) {
    slot& s = slots[i];
    if (s.state != slot_free) continue;
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.identity = identity;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    s.state = kind == held_file::temporary ? slot_temporary : slot_saved;
    return i;
  }
  fail_internal("interrupt cleanup table full");
}

void release_on_interrupt(int slot_index) {
  if (slot_index < 0 || slot_index >= slot_count) return;
  slots[slot_index].state = slot_free;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void release_all_on_interrupt() {
  for (int i = 0; i < slot_count; ++i) release_on_interrupt(i);
}

void remove_held_files() {
  for (slot& s : slots) {
    const std::sig_atomic_t state = s.state;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (state == slot_temporary) {
      remove_path(s.path);
    } else if (state == slot_saved && identity_of(s.path) == s.identity) {
      remove_path(s.path);
    }
  }
}

#ifndef _WIN32

namespace {

const int handled_signals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];
bool installed[3];

extern "C" void on_interrupt(int signal_number) {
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
}

interrupt_handling::~interrupt_handling() {
  for (int i = 0; i < 3; ++i) {
    if (installed[i]) sigaction(handled_signals[i], &previous[i], nullptr);
    installed[i] = false;
  }
}

#else

interrupt_handling::interrupt_handling() {}
interrupt_handling::~interrupt_handling() {}

#endif

}  // namespace vedrin
