#include "audio/tone_schedule.h"

namespace trombal {

void ToneSchedule::clear() {
  waiting_.clear();
  ticks_left_ = 0;
}

std::optional<int> ToneSchedule::step() {
  if (ticks_left_ > 0 && --ticks_left_ > 0) return sounding_;
  if (waiting_.empty()) return std::nullopt;
  const Tone next = waiting_.front();
  waiting_.pop_front();
  sounding_ = next.frequency;
  ticks_left_ = next.fast_ticks;
  return sounding_;
}

}  // namespace trombal
