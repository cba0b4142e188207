#include "audio/tick_pacer.h"

#include <thread>

#include "audio/audio_sink.h"

namespace trombal {

void TickPacer::start() {
  start_ = Clock::now();
  ticks_ = 0;
}

void TickPacer::wait_tick() {
  ++ticks_;
  const auto deadline =
      start_ + std::chrono::duration_cast<Clock::duration>(kFastTick * static_cast<double>(ticks_));
  // A relative sleep: an absolute-deadline sleep fails under a frozen
  // realtime clock in some test set-ups.
  const auto now = Clock::now();
  if (deadline > now) std::this_thread::sleep_for(deadline - now);
}

}  // namespace trombal
