// On POSIX hosts the bytes go out as they are, and the standard error holds
// its lines in one buffer instead of making a system call for each: a run
// that warns thousands of times spent a third of its time in write().
//
// Held lines must not be lost or come out of order however the process
// ends:
// - a full buffer is written before more is added, and the process's end
//   flushes the standard streams;
// - the two streams often share a file: standard output is tied to the
//   standard error, so held lines go before anything written there later,
//   and what standard output holds goes before the held lines;
// - a crash (a fault or an abort) and an interrupt write the held bytes from
//   their signal handlers, with write() on a fixed buffer: nothing there
//   allocates or locks.
#include "vedrin/host_console.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace vedrin {

namespace {

// Large enough that the warnings of a big configuration take a few writes;
// a fixed array, so that holding a line never needs memory (the
// out-of-memory line goes the same way).
const std::size_t held_capacity = 32 * 1024;

// Writes all of [data, data + size) to the standard error; a failed write
// is dropped, as an unbuffered stream drops it. Safe in a signal handler.
void write_out(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDERR_FILENO, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

class held_error_buffer : public std::streambuf {
 public:
  held_error_buffer() { setp(bytes_, bytes_ + held_capacity); }

  // What a signal handler writes: the bytes put so far. The put pointer
  // moves only after the bytes are in place.
  void write_held() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    if (size == 0) return;
    write_out(pbase(), size);
    setp(bytes_, bytes_ + held_capacity);
  }

 protected:
  int_type overflow(int_type c) override {
    write_in_order();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  // A text longer than what is left goes after the held bytes; one longer
  // than the whole buffer goes straight out.
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    const std::size_t length = static_cast<std::size_t>(size);
    if (length > static_cast<std::size_t>(epptr() - pptr())) write_in_order();
    if (length >= held_capacity) {
      write_out(text, length);
      return size;
    }
    std::memcpy(pptr(), text, length);
    pbump(static_cast<int>(length));
    return size;
  }
  int sync() override {
    write_in_order();
    return 0;
  }

 private:
  // What standard output was given before these lines goes out before
  // them. Flushed at the buffer, not the stream: the stream would flush the
  // standard error first (its tie), which is here. A failed write marks the
  // stream as its own flush would, for the run's check of standard output.
  void write_in_order() {
    std::streambuf* output = std::cout.rdbuf();
    if (output && output->pubsync() == -1) std::cout.setstate(std::ios::badbit);
    write_held();
  }

  char bytes_[held_capacity];
};

held_error_buffer* held = nullptr;

// The signals of a crash. The handler writes the held lines, then gives the
// signal back to the handling it replaced (a sanitizer's report, or the
// default core dump): a fault comes again when the instruction is retried.
const int crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
const int crash_signal_count = sizeof crash_signals / sizeof crash_signals[0];
struct sigaction replaced[crash_signal_count];

// A stack overflow leaves no stack for the handler: it runs on one of its
// own, unless the process has one already.
char crash_stack[64 * 1024];

// A signal sent rather than caused (an abort, a kill) does not come again
// by itself: it is raised again.
extern "C" void on_crash(int signal_number, siginfo_t* info, void*) {
  write_held_error_lines();
  for (int i = 0; i < crash_signal_count; ++i) {
    if (crash_signals[i] == signal_number) sigaction(signal_number, &replaced[i], nullptr);
  }
  if (!info || info->si_code <= 0) raise(signal_number);
}

void write_held_lines_on_crash() {
  stack_t present;
  if (sigaltstack(nullptr, &present) == 0 && (present.ss_flags & SS_DISABLE)) {
    stack_t own;
    std::memset(&own, 0, sizeof own);
    own.ss_sp = crash_stack;
    own.ss_size = sizeof crash_stack;
    sigaltstack(&own, nullptr);
  }
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_sigaction = on_crash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < crash_signal_count; ++i) sigaction(crash_signals[i], &action, &replaced[i]);
}

}  // namespace

// The buffer lives to the end of the process: the streams are flushed
// while it ends, after every other object has gone.
void use_host_console() {
  std::cerr.flush();
  held = new held_error_buffer;
  write_held_lines_on_crash();
  std::cerr.rdbuf(held);
  std::cerr.unsetf(std::ios::unitbuf);
  // Held lines go before what standard output is given after them, and
  // standard output's earlier text before held lines (write_in_order): the
  // standard error is no longer tied the other way.
  std::cerr.tie(nullptr);
  std::cout.tie(&std::cerr);
}

void write_held_error_lines() {
  if (held) held->write_held();
}

std::string redirected_bytes(const std::string& text) { return text; }

}  // namespace vedrin
