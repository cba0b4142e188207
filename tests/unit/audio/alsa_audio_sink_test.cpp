// The tones through ALSA itself, on a machine without a sound card: in a
// child process, ALSA's configuration is replaced by one whose "default"
// device is the file plugin over the null device, and the samples that the
// sink writes there are read back and measured. The child keeps the changed
// environment and ALSA's cached configuration away from the other tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#ifdef TROMBAL_TEST_ALSA
#include <sys/stat.h>

#include "alsa_child.h"
#include "audio/square_wave.h"  // kSampleRate
#include "audio/tones.h"
#endif

namespace trombal {
namespace {

#ifndef TROMBAL_TEST_ALSA

TEST(AlsaAudioSink, ReachesTheDevice) { GTEST_SKIP() << "built without ALSA"; }

#else

using namespace alsa_testing;

// The sink's stream: mono signed 16-bit frames at kSampleRate.
constexpr double kFramesPerTick = kSampleRate / kFastTicksPerSecond;  // 82.4
constexpr auto kCallsReturnWithin = 50ms;

// The PC's timer chip divides 1193180 Hz by a whole number.
double timer_pitch(int frequency) { return 1193180.0 / std::floor(1193180.0 / frequency); }

// ---- the child process -----------------------------------------------------

// What the child reports in its exit status.
enum ChildStatus {
  kDone = 0,
  // kNoDevice (10): the file plugin would not open
  kCallerHeldUp = 11,  // play_tone did not return at once
  kNeverDrained,     // the wrong-key pair never played out
  kNoStopSignal,     // the parent never asked for the stop
  kSocketFailed,
};

const char* describe(int status) {
  switch (status) {
    case kCallerHeldUp: return "play_tone did not return at once";
    case kNeverDrained: return "playback never played out";
    case kNoStopSignal: return "the child never heard from the test";
    case kSocketFailed: return "the socket between the test and the child failed";
    default: return "the child failed";
  }
}

class AlsaAudioSink : public AlsaTest {};

// ---- measuring the samples --------------------------------------------------

// Indices where the wave changes sign, from `begin` to `end`.
std::vector<std::size_t> sign_changes(const Frames& frames, std::size_t begin, std::size_t end) {
  std::vector<std::size_t> at;
  for (std::size_t i = begin + 1; i < end; ++i) {
    if ((frames[i] > 0) != (frames[i - 1] > 0)) at.push_back(i);
  }
  return at;
}

// The pitch from a line fitted through the sign changes: two a period. A
// fit, unlike counting, tells 9039 Hz from 9000 Hz within a few periods.
double pitch_of(const std::vector<std::size_t>& changes) {
  const double n = static_cast<double>(changes.size());
  double sum_k = 0, sum_x = 0, sum_kk = 0, sum_kx = 0;
  for (std::size_t k = 0; k < changes.size(); ++k) {
    const double x = static_cast<double>(changes[k]);
    sum_k += k;
    sum_x += x;
    sum_kk += static_cast<double>(k) * k;
    sum_kx += k * x;
  }
  const double half_period = (n * sum_kx - sum_k * sum_x) / (n * sum_kk - sum_k * sum_k);
  return kSampleRate / (2 * half_period);
}

// Sign changes closer than this belong to the high tone: 9039 Hz changes
// sign every 2.7 frames, 1000 Hz every 24.
constexpr std::size_t kHighToneSpacing = 8;

// Checks a stretch of sound: one level either way, no gap, no stray value.
void expect_clean_square(const Frames& frames, std::size_t begin, std::size_t end) {
  const int level = std::abs(frames[begin]);
  EXPECT_GT(level, 1000) << "too quiet to hear";
  std::size_t odd = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (frames[i] != level && frames[i] != -level) ++odd;
  }
  EXPECT_EQ(odd, 0u) << "frames off the square wave's two levels, between " << begin
                     << " and " << end;
}

// ---- the wrong-key beep -----------------------------------------------------

TEST_F(AlsaAudioSink, WrongKeyPairSoundsAtTheTimerChipsPitchesForThreeFastTicksEach) {
  const fs::path output = dir_ / "beep.wav";
  Child child(config_for(output, "wav"), [&](int) {
    ToneQueue queue(make_default_audio_sink());
    const auto start = Clock::now();
    queue.play_tone(1000, 0.1f);
    queue.play_tone(9000, 0.1f);
    if (Clock::now() - start > kCallsReturnWithin) return kCallerHeldUp;
    const auto deadline = Clock::now() + 5s;
    while (read_wav(output).data_length == 0) {
      if (Clock::now() > deadline) return kNeverDrained;
      std::this_thread::sleep_for(2ms);
    }
    return kDone;
  });
  ASSERT_TRUE(child.started());
  const int status = child.finish();
  if (status == kNoDevice) GTEST_SKIP() << "ALSA's file plugin would not open";
  ASSERT_EQ(status, kDone) << describe(status);

  const WavFile wav = read_wav(output);
  ASSERT_TRUE(wav.header_ok);
  EXPECT_EQ(wav.format, 1);  // integer PCM
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.rate, static_cast<std::uint32_t>(kSampleRate));
  const Frames& frames = wav.frames;
  EXPECT_EQ(frames.size() * 2, wav.data_length);

  std::size_t sound_begin = 0;
  while (sound_begin < frames.size() && frames[sound_begin] == 0) ++sound_begin;
  ASSERT_LT(sound_begin, frames.size()) << "nothing but silence";
  std::size_t sound_end = frames.size();
  while (frames[sound_end - 1] == 0) --sound_end;
  EXPECT_LE(sound_begin, 2 * kFramesPerTick) << "the first tone starts late";
  expect_clean_square(frames, sound_begin, sound_end);

  // The high tone starts at the first of the sign changes that follow each
  // other closely to the end.
  const std::vector<std::size_t> changes = sign_changes(frames, sound_begin, sound_end);
  std::size_t first_high = changes.size();
  while (first_high > 1 && changes[first_high - 1] - changes[first_high - 2] < kHighToneSpacing) {
    --first_high;
  }
  ASSERT_GE(first_high, 3u) << "no low tone";
  ASSERT_LE(first_high + 3, changes.size()) << "no high tone";
  const std::vector<std::size_t> low(changes.begin(), changes.begin() + first_high - 1);
  const std::vector<std::size_t> high(changes.begin() + first_high - 1, changes.end());
  const std::size_t boundary = high.front();

  EXPECT_NEAR(pitch_of(low), timer_pitch(1000), 0.005 * 1000);
  EXPECT_NEAR(pitch_of(high), timer_pitch(9000), 0.002 * 9000);  // 9000 itself is 0.4% off
  // Three fast ticks each, one after the other; the boundary is found to
  // within a few frames.
  EXPECT_NEAR(static_cast<double>(boundary - sound_begin), 3 * kFramesPerTick, 10);
  EXPECT_NEAR(static_cast<double>(sound_end - boundary), 3 * kFramesPerTick, 10);
}

// ---- cutting a long tone ----------------------------------------------------

// The device is a pipe that the test drains: it is slow to open (until the
// test opens its end) and blocks while full, as a sound card does.
TEST_F(AlsaAudioSink, StopTonesCutsALongToneAndDropsTheNext) {
  const fs::path fifo = dir_ / "device";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Child child(config_for(fifo, "raw"), [&](int test) {
    ToneQueue queue(make_default_audio_sink());
    const auto start = Clock::now();
    queue.play_tone(1000, 3000);  // 65535 fast ticks, nearly two minutes
    queue.play_tone(9000, 0.1f);
    if (Clock::now() - start > kCallsReturnWithin) return kCallerHeldUp;
    char byte = 0;
    if (!write_byte(test, 'p')) return kSocketFailed;
    if (!read_byte(test, byte, 10s)) return kNoStopSignal;
    queue.stop_tones();
    if (!write_byte(test, 's')) return kSocketFailed;
    // Ending the queue would cut the tone too: the queue lasts until the test
    // has seen the device closed, or has given up waiting.
    if (!read_byte(test, byte, 20s)) return kNoStopSignal;
    return kDone;
  });
  ASSERT_TRUE(child.started());
  char byte = 0;
  if (!read_byte(child.socket(), byte, 5s)) {
    const int status = child.finish();
    if (status == kNoDevice) GTEST_SKIP() << "ALSA's file plugin would not open";
    FAIL() << describe(status);
  }

  // Until a writer comes, poll waits rather than reporting the end.
  const int device = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(device, 0);
  const std::size_t buffered_at_most = static_cast<std::size_t>(fcntl(device, F_GETPIPE_SZ)) / 2;
  Frames frames;
  while (frames.size() < 100 * kFramesPerTick) {
    if (!read_some(device, frames, 5000ms)) break;
  }
  ASSERT_GE(frames.size(), 100 * kFramesPerTick) << "the long tone did not reach the device";
  const std::size_t before_stop = frames.size();
  ASSERT_TRUE(write_byte(child.socket(), 's'));
  ASSERT_TRUE(read_byte(child.socket(), byte, 5s)) << "stop_tones did not return";
  const auto drain_deadline = Clock::now() + 10s;
  while (Clock::now() < drain_deadline && frames.size() < 65535 * kFramesPerTick) {
    if (!read_some(device, frames, 5000ms)) break;
  }
  close(device);
  ASSERT_TRUE(write_byte(child.socket(), 'd'));
  EXPECT_EQ(child.finish(), kDone) << "the queue did not end";

  // After the stop comes only what was already in the pipe and ALSA's own
  // buffer (20 ms), not the rest of the two minutes.
  EXPECT_LE(frames.size() - before_stop, buffered_at_most + 4 * 1024) << "the tone went on";
  // And all of it is the long tone: the 9000 Hz one was dropped.
  std::size_t sound_begin = 0;
  while (sound_begin < frames.size() && frames[sound_begin] == 0) ++sound_begin;
  const std::vector<std::size_t> changes = sign_changes(frames, sound_begin, frames.size());
  ASSERT_GT(changes.size(), 10u);
  std::size_t closest = frames.size();
  for (std::size_t k = 1; k < changes.size(); ++k) {
    closest = std::min(closest, changes[k] - changes[k - 1]);
  }
  EXPECT_GE(closest, kHighToneSpacing) << "the dropped tone sounded";
  EXPECT_NEAR(pitch_of(changes), timer_pitch(1000), 0.001 * 1000);
  expect_clean_square(frames, sound_begin, frames.size());
}

#endif

}  // namespace
}  // namespace trombal
