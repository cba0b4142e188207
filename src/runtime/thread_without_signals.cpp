#include "runtime/thread_without_signals.h"

#include <pthread.h>
#include <signal.h>

namespace trombal {
namespace {

// The signals a thread raises on itself by a fault: blocking them would
// let the kernel kill the process without its handlers (the terminal's
// restore, a sanitizer's report).
constexpr int own_faults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS};

}  // namespace

AsynchronousSignalsBlocked::AsynchronousSignalsBlocked() {
  sigset_t blocked;
  sigfillset(&blocked);
  for (int fault : own_faults) sigdelset(&blocked, fault);
  pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
}

AsynchronousSignalsBlocked::~AsynchronousSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

std::thread start_thread_without_signals(std::function<void()> body) {
  const AsynchronousSignalsBlocked blocked;
  return std::thread(std::move(body));
}

}  // namespace trombal
