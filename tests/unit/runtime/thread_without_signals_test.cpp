#include "runtime/thread_without_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

namespace trombal {
namespace {

sigset_t current_mask() {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return mask;
}

TEST(ThreadWithoutSignals, TakesNoStopSignalAndLeavesTheCallersMask) {
  const sigset_t before = current_mask();
  sigset_t inside;
  start_thread_without_signals([&] { inside = current_mask(); }).join();
  for (int signal_number : {SIGHUP, SIGTERM, SIGINT, SIGWINCH, SIGQUIT, SIGALRM})
    EXPECT_EQ(sigismember(&inside, signal_number), 1) << signal_number;
  // Its own faults still reach it.
  for (int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    EXPECT_EQ(sigismember(&inside, signal_number), 0) << signal_number;

  const sigset_t after = current_mask();
  for (int signal_number = 1; signal_number < NSIG; ++signal_number)
    EXPECT_EQ(sigismember(&after, signal_number), sigismember(&before, signal_number)) << signal_number;
}

}  // namespace
}  // namespace trombal
