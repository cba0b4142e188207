#include "audio/square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace trombal {
namespace {

TEST(SquareWave, TicksAddUpToTheSampleRateWithoutDrift) {
  SquareWave wave;
  long frames = 0;
  std::vector<std::int16_t> buffer(128);
  for (int tick = 0; tick < 5824; ++tick) {  // exactly ten seconds
    const int n = wave.frames_in_next_tick();
    ASSERT_TRUE(n == 82 || n == 83) << n;
    wave.fill_tick(0, std::span(buffer.data(), n));
    frames += n;
  }
  EXPECT_EQ(frames, 10 * kSampleRate);
}

TEST(SquareWave, PitchIsTheTimerChipsAndPhaseCarriesAcrossTicks) {
  EXPECT_NEAR(SquareWave::pitch(1000), 1000.15, 0.01);
  EXPECT_NEAR(SquareWave::pitch(9000), 9039.2, 0.1);
  SquareWave wave;
  std::vector<std::int16_t> samples;
  std::vector<std::int16_t> buffer(128);
  for (int tick = 0; tick < 5824; ++tick) {
    const int n = wave.frames_in_next_tick();
    wave.fill_tick(1000, std::span(buffer.data(), n));
    samples.insert(samples.end(), buffer.begin(), buffer.begin() + n);
  }
  int flips = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    ASSERT_NE(samples[i], 0);
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++flips;
  }
  // Two flips a period over ten seconds of 1000.15 Hz.
  EXPECT_NEAR(flips, 20003, 2);
}

TEST(SquareWave, SilenceIsZeros) {
  SquareWave wave;
  std::vector<std::int16_t> buffer(83, 123);
  wave.fill_tick(0, buffer);
  for (auto s : buffer) EXPECT_EQ(s, 0);
}

}  // namespace
}  // namespace trombal
