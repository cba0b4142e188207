#pragma once
// A helper thread that takes none of the process's signals. A hang-up, TERM
// or INT must land on the main flow, so that it interrupts the call that
// flow is blocked in; a thread of its own (the tone playback) must never
// swallow it. Faults raised by the thread's own code (SIGSEGV and the like)
// still reach it.

#include <signal.h>

#include <functional>
#include <thread>

namespace trombal {

// Blocks every asynchronous signal on the calling thread while it lives, so
// that a thread started meanwhile (the program's own, or a library's)
// inherits the mask; the faults a thread raises on itself stay open.
class AsynchronousSignalsBlocked {
 public:
  AsynchronousSignalsBlocked();
  ~AsynchronousSignalsBlocked();
  AsynchronousSignalsBlocked(const AsynchronousSignalsBlocked&) = delete;
  AsynchronousSignalsBlocked& operator=(const AsynchronousSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// Starts `body` on a new thread whose asynchronous signals are all blocked,
// and so also those of any thread it starts (a sound library's). The caller's
// own signal mask is left as it was.
std::thread start_thread_without_signals(std::function<void()> body);

}  // namespace trombal
