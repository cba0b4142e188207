#include "runtime/stop_signal.h"

#include <atomic>

namespace trombal {
namespace {

// A signal handler can reach nothing but a global; this is the one the stop
// needs, lock-free so that the handler may set it.
std::atomic<bool> stop_noted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void note_stop_signal() noexcept { stop_noted.store(true); }

bool stop_signal_noted() noexcept { return stop_noted.load(); }

void stop_if_signalled() {
  if (stop_signal_noted()) throw HangUp{};
}

}  // namespace trombal
