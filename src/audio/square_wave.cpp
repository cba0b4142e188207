#include "audio/square_wave.h"

#include <cmath>

namespace trombal {

namespace {

constexpr double kTimerHz = 1193180.0;
constexpr std::int16_t kAmplitude = 6000;  // loud enough, not harsh

// Frames from the start of playback to the end of tick n: n × 48000 / 582.4.
std::uint64_t frames_before(std::uint64_t ticks) { return ticks * 480000 / 5824; }

}  // namespace

double SquareWave::pitch(int frequency) {
  return kTimerHz / std::floor(kTimerHz / frequency);
}

int SquareWave::frames_in_next_tick() const {
  return static_cast<int>(frames_before(ticks_ + 1) - frames_before(ticks_));
}

void SquareWave::fill_tick(int frequency, std::span<std::int16_t> frames) {
  ++ticks_;
  if (frequency <= 0) {
    for (auto& f : frames) f = 0;
    return;
  }
  const double step = pitch(frequency) / kSampleRate;
  for (auto& f : frames) {
    f = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
    phase_ += step;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  }
}

void SquareWave::reset() {
  ticks_ = 0;
  phase_ = 0.0;
}

}  // namespace trombal
