// The speech player over a fake device: words one after another at their
// own rate, cut at once, cut by a tone and waiting for the tones, silent
// and not waited for on a device that is absent or stalls.

#include "audio/speech_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_device.h"
#include "audio/tones.h"
#include "fake_pcm_device.h"
#include "runtime/stop_signal.h"

namespace trombal {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::DeviceLog;
using testing::FakeDevice;
using testing::Samples;

SpeechSound sound(std::int16_t value, double seconds, int rate = 22050) {
  return {Samples(static_cast<std::size_t>(seconds * rate), value), rate};
}

std::size_t count_of(const Samples& samples, std::int16_t value) {
  return static_cast<std::size_t>(std::count(samples.begin(), samples.end(), value));
}

class SpeechPlayerTest : public ::testing::Test {
 protected:
  void make(SoundDevice::Limits limits = {}) {
    device = std::make_shared<SoundDevice>(std::make_unique<FakeDevice>(log), limits);
    player = make_speech_player(device);
  }
  ~SpeechPlayerTest() override {
    player.reset();
    device.reset();
    log->release();
  }

  std::shared_ptr<DeviceLog> log = std::make_shared<DeviceLog>();
  std::shared_ptr<SoundDevice> device;
  std::unique_ptr<SpeechPlayer> player;
};

TEST_F(SpeechPlayerTest, SaysWordsOneAfterAnotherAtTheirOwnRate) {
  make();
  player->say(sound(1, 0.1));
  player->say(sound(2, 0.05));
  player->say(sound(3, 0.05, 16000));
  EXPECT_TRUE(player->wait_until_quiet(5s));
  const auto streams = log->streams();
  ASSERT_EQ(streams.size(), 2u) << "one open for the two words at 22050 Hz, one for 16000 Hz";
  EXPECT_EQ(streams[0].rate, 22050);
  Samples first_two = sound(1, 0.1).samples;
  const Samples second = sound(2, 0.05).samples;
  first_two.insert(first_two.end(), second.begin(), second.end());
  EXPECT_EQ(streams[0].samples, first_two);
  EXPECT_EQ(streams[1].rate, 16000);
  EXPECT_EQ(streams[1].samples, sound(3, 0.05, 16000).samples);
}

TEST_F(SpeechPlayerTest, OpensNothingUntilAskedAndAsksTheDeviceOnce) {
  make();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(log->opens(), 0);
  EXPECT_TRUE(player->has_device());
  EXPECT_TRUE(player->has_device());
  EXPECT_EQ(log->opens(), 1);
}

TEST_F(SpeechPlayerTest, CutSilencesTheWordAndDropsTheWaiting) {
  log->paced = true;
  make();
  player->say(sound(1, 2.0));
  player->say(sound(2, 0.5));
  std::this_thread::sleep_for(100ms);
  const auto start = Clock::now();
  player->cut();
  EXPECT_TRUE(player->wait_until_quiet(5s));
  EXPECT_LT(Clock::now() - start, 200ms);
  std::this_thread::sleep_for(50ms);
  const auto streams = log->streams();
  ASSERT_EQ(streams.size(), 1u);
  EXPECT_GT(count_of(streams[0].samples, 1), 0u);
  EXPECT_LT(streams[0].samples.size(), 22050u / 2) << "the word went on after the cut";
  EXPECT_EQ(count_of(streams[0].samples, 2), 0u) << "the waiting word was said";
  // And the player says the next word.
  player->say(sound(3, 0.05));
  EXPECT_TRUE(player->wait_until_quiet(5s));
  EXPECT_EQ(count_of(log->streams().back().samples, 3), sound(3, 0.05).samples.size());
}

// A tone cuts the word being said and drops those waiting; a word said
// while the tones sound waits for them to end.
TEST_F(SpeechPlayerTest, AToneCutsTheWordAndAWordWaitsForTheTones) {
  log->paced = true;
  make();
  ToneQueue tones(make_audio_sink(device));
  player->say(sound(1, 2.0));
  player->say(sound(2, 0.5));
  std::this_thread::sleep_for(100ms);
  tones.play_tone(1000, 2);  // 66 fast ticks: 113 ms
  const auto tone_heard = [&] {
    const auto streams = log->streams();
    return std::any_of(streams.begin(), streams.end(), [](const auto& s) { return s.rate == 48000; });
  };
  for (const auto deadline = Clock::now() + 2s; !tone_heard() && Clock::now() < deadline;) {
    std::this_thread::sleep_for(1ms);
  }
  player->say(sound(3, 0.1));
  EXPECT_TRUE(player->wait_until_quiet(5s));

  const auto streams = log->streams();
  ASSERT_EQ(streams.size(), 3u);
  EXPECT_EQ(streams[0].rate, 22050);
  EXPECT_LT(streams[0].samples.size(), 22050u / 2) << "the word went on under the tone";
  EXPECT_EQ(count_of(streams[0].samples, 2), 0u) << "the waiting word was said";
  EXPECT_EQ(streams[1].rate, 48000);
  EXPECT_GT(streams[1].samples.size(), 48000u / 10) << "the tone was not heard whole";
  EXPECT_EQ(streams[2].rate, 22050);
  EXPECT_EQ(streams[2].samples, sound(3, 0.1).samples);
}

TEST_F(SpeechPlayerTest, NoDeviceIsSilentAndNotWaitedFor) {
  for (const bool fails_to_open : {false, true}) {
    SCOPED_TRACE(fails_to_open ? "the device does not open" : "no device at all");
    log->present = false;
    device = std::make_shared<SoundDevice>(fails_to_open ? std::make_unique<FakeDevice>(log) : nullptr);
    player = make_speech_player(device);
    const auto start = Clock::now();
    player->say(sound(1, 1.0));
    EXPECT_TRUE(player->wait_until_quiet(5s));
    EXPECT_FALSE(player->has_device());
    player->say(sound(1, 1.0));
    EXPECT_TRUE(player->wait_until_quiet(5s));
    EXPECT_LT(Clock::now() - start, 200ms);
  }
}

// The device stalls inside a call, as ALSA's file plugin does over a FIFO:
// past the stall limit, the word counts as said (nothing more will be
// heard), the device answers no, and the player's end leaves the writer.
TEST_F(SpeechPlayerTest, AStalledDeviceIsNotWaitedFor) {
  for (const auto stall : {DeviceLog::Stall::InOpen, DeviceLog::Stall::InWrite}) {
    SCOPED_TRACE(stall == DeviceLog::Stall::InOpen ? "stalled opening" : "stalled writing");
    log = std::make_shared<DeviceLog>();
    log->stall = stall;
    make({.stall = 100ms, .writer_end = 100ms});
    const auto start = Clock::now();
    player->say(sound(1, 1.0));
    EXPECT_TRUE(player->wait_until_quiet(5s));
    EXPECT_FALSE(player->has_device());
    player->say(sound(2, 1.0));
    EXPECT_TRUE(player->wait_until_quiet(5s));
    player.reset();
    device.reset();
    EXPECT_LT(Clock::now() - start, 1s);
    log->release();
  }
}

TEST_F(SpeechPlayerTest, HasDeviceAnswersNoWhenTheDeviceDoesNotAnswer) {
  log->stall = DeviceLog::Stall::InOpen;
  make();
  const auto start = Clock::now();
  EXPECT_FALSE(player->has_device());
  EXPECT_LT(Clock::now() - start, 1500ms);
  EXPECT_FALSE(player->has_device());
  EXPECT_EQ(log->opens(), 1);
}

// In a child process, since a stop once noted stays noted.
TEST_F(SpeechPlayerTest, AStopSignalEndsTheWait) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // threads of earlier tests may still run
  log->paced = true;
  make();
  const auto wait_until_stopped = [&] {
    alarm(3);  // still waiting then: killed
    player->say(sound(1, 2.0));
    std::thread stop([] {
      std::this_thread::sleep_for(100ms);
      note_stop_signal();
    });
    stop.detach();
    const auto start = Clock::now();
    const bool quiet = player->wait_until_quiet(5s);
    std::_Exit(!quiet && Clock::now() - start < 600ms ? 0 : 1);
  };
  EXPECT_EXIT(wait_until_stopped(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace trombal
