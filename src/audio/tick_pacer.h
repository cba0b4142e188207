#pragma once
// Fast ticks timed by the steady clock, for playback without a device.

#include <chrono>

namespace trombal {

class TickPacer {
 public:
  // Starts counting ticks from now.
  void start();

  // Sleeps until the end of the current tick. Deadlines advance by whole
  // ticks, so sleeping late does not stretch the tones that follow.
  void wait_tick();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_{};
  long long ticks_ = 0;
};

}  // namespace trombal
