#pragma once
// The samples of the tones: a square wave at the pitch the PC's timer chip
// gives, continuous in phase from one fast tick to the next.

#include <cstdint>
#include <span>

namespace trombal {

inline constexpr int kSampleRate = 48000;

class SquareWave {
 public:
  // Frames in the next fast tick: 82 or 83, counted from the start so that
  // rounding never drifts (5824 ticks are exactly 480000 frames).
  int frames_in_next_tick() const;

  // Fills `frames` (mono, signed 16-bit) with the next tick of `frequency`
  // (0: silence) and counts the tick.
  void fill_tick(int frequency, std::span<std::int16_t> frames);

  // Starts again at tick 0, phase 0.
  void reset();

  // The pitch sounded for `frequency`: 1193180 / floor(1193180 / frequency).
  static double pitch(int frequency);

 private:
  std::uint64_t ticks_ = 0;
  double phase_ = 0.0;  // fraction of a period, [0, 1)
};

}  // namespace trombal
