#include "console/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "runtime/stop_signal.h"

namespace trombal::terminal_signals {

namespace {

// Signal handlers can reach nothing but globals: this file keeps the few
// they need, and nothing else in the program does but the note of a stop
// signal (runtime/stop_signal), which every layer looks at.
int pipe_fds[2] = {-1, -1};

constexpr int fatal_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGQUIT};
struct sigaction previous_fatal[sizeof fatal_signals / sizeof fatal_signals[0]];

// Set once the terminal is restored, by either path.
std::atomic<bool> restored{true};
int emergency_fd = -1;  // the terminal's output
int modes_fd = -1;      // the terminal, for its modes, whatever its output became
termios emergency_modes{};
termios program_modes{};  // set back when the program goes on after a stop
char emergency_reset[128];
std::size_t emergency_reset_length = 0;

// After a stop signal the terminal's output has this long to go through;
// then it goes to /dev/null, so that a terminal that stopped reading cannot
// hold the way out in a write (curses tries a write again when a signal
// interrupts it).
constexpr suseconds_t output_bound_us = 300'000;
int bounded_fd = -1;
int null_fd = -1;
std::atomic<bool> output_bounded{false};
std::atomic<bool> bound_started{false};
std::atomic<bool> dropped{false};

void start_output_bound() {
  if (!output_bounded.load() || bound_started.exchange(true)) return;
  itimerval timer{};
  timer.it_value.tv_usec = output_bound_us;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

// The signal interrupts the write under way, if any; the one curses tries
// again then goes to /dev/null.
void on_output_bound(int) {
  if (output_bounded.exchange(false) && dup2(null_fd, bounded_fd) >= 0) dropped = true;
}

void notify(int signal_number) {
  const int saved_errno = errno;
  char byte = hung_up;
  if (signal_number == SIGWINCH) {
    byte = resized;
  } else if (signal_number == SIGCONT) {
    // Whatever stopped the program (SIGSTOP has no handler to undo the
    // modes first), the shell has had the terminal meanwhile and may have
    // set its own modes: the program's come back at once, before any key
    // typed now is echoed, and the key loop redraws the screen.
    if (!restored.load()) tcsetattr(modes_fd, TCSANOW, &program_modes);
    byte = continued;
  } else {
    note_stop_signal();
    start_output_bound();
  }
  // A full pipe already holds a wake-up; losing this byte loses nothing.
  [[maybe_unused]] ssize_t ignored = write(pipe_fds[1], &byte, 1);
  errno = saved_errno;
}

void on_fatal_signal(int signal_number) {
  if (!restored.exchange(true)) {
    // A terminal that stopped reading must not hold the dying program.
    fcntl(emergency_fd, F_SETFL, fcntl(emergency_fd, F_GETFL) | O_NONBLOCK);
    const ssize_t written = write(emergency_fd, emergency_reset, emergency_reset_length);
    if (dropped.load() || written != static_cast<ssize_t>(emergency_reset_length)) {
      // The way back did not reach the terminal: it is full, or its output
      // has gone to /dev/null after a stop. What it has not taken is
      // flushed, which leaves room for the way back, sent to the terminal
      // itself, so that it finds the cursor shown once it reads again.
      tcflush(modes_fd, TCOFLUSH);
      fcntl(modes_fd, F_SETFL, fcntl(modes_fd, F_GETFL) | O_NONBLOCK);
      [[maybe_unused]] ssize_t ignored = write(modes_fd, emergency_reset, emergency_reset_length);
    }
    tcsetattr(modes_fd, TCSANOW, &emergency_modes);
  }
  // Hand the signal to whoever had it before (the default action, or a
  // sanitizer's report); it is raised again when this handler returns.
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
    if (fatal_signals[i] == signal_number) sigaction(signal_number, &previous_fatal[i], nullptr);
  raise(signal_number);
}

bool install_handlers() {
  if (pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  struct sigaction action {};
  action.sa_handler = notify;
  sigemptyset(&action.sa_mask);
  // A resize lets the call under way go on; a stop signal interrupts it
  // (a read of a silent FIFO, an open on a hung mount), so that the program
  // ends within a second whatever it was doing.
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);
  sigaction(SIGCONT, &action, nullptr);
  action.sa_flags = 0;
  for (int s : {SIGHUP, SIGTERM, SIGINT}) sigaction(s, &action, nullptr);
  action.sa_handler = on_output_bound;
  sigaction(SIGALRM, &action, nullptr);

  struct sigaction fatal {};
  fatal.sa_handler = on_fatal_signal;
  sigemptyset(&fatal.sa_mask);
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
    sigaction(fatal_signals[i], &fatal, &previous_fatal[i]);
  return true;
}

}  // namespace

int signal_pipe() {
  static const bool installed = install_handlers();
  return installed ? pipe_fds[0] : -1;
}

void arm_emergency_restore(int output_fd, int modes, const termios& saved, const termios& program,
                           std::string reset) {
  restored = true;  // not armed while being filled in
  emergency_fd = output_fd;
  modes_fd = modes;
  emergency_modes = saved;
  program_modes = program;
  emergency_reset_length = std::min(reset.size(), sizeof emergency_reset);
  std::memcpy(emergency_reset, reset.data(), emergency_reset_length);
  restored = false;
}

void disarm_emergency_restore() { restored = true; }

void bound_output(int fd) {
  output_bounded = false;
  if (null_fd < 0) null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) return;
  bounded_fd = fd;
  output_bounded = true;
  if (stop_signal_noted()) start_output_bound();
}

bool output_dropped() { return dropped.load(); }

void release_output() { output_bounded = false; }

}  // namespace trombal::terminal_signals
