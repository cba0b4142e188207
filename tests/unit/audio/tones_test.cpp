#include "audio/tones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <future>
#include <list>
#include <thread>

#include <unistd.h>

#include "audio/sound_device.h"
#include "fake_pcm_device.h"
#include "runtime/run_time_error.h"
#include "runtime/stop_signal.h"
#include "support/scripted_audio_sink.h"

namespace trombal {
namespace {

using namespace std::chrono_literals;
using testing::ScriptedAudioSink;
using testing::SinkScript;
using Ending = AudioSink::Ending;

// Playback starts with one tick of silence before the first tone.
constexpr int kLeadIn = 0;

std::vector<int> ticks_of(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> ticks;
  for (const auto& [frequency, count] : runs) ticks.insert(ticks.end(), count, frequency);
  return ticks;
}

class ToneQueueTest : public ::testing::Test {
 protected:
  ~ToneQueueTest() override {
    script->run_freely();
    calls_.clear();  // waits for calls still blocked in play_tone
    queue.reset();
  }

  // Runs `call` on a thread of its own, as the main flow that may block.
  std::future<void>& in_background(std::function<void()> call) {
    return calls_.emplace_back(std::async(std::launch::async, std::move(call)));
  }

  bool finished_soon(std::future<void>& call) { return call.wait_for(5s) == std::future_status::ready; }

  std::shared_ptr<SinkScript> script = std::make_shared<SinkScript>();
  std::unique_ptr<ToneQueue> queue = std::make_unique<ToneQueue>(std::make_unique<ScriptedAudioSink>(script));

 private:
  std::list<std::future<void>> calls_;
};

TEST_F(ToneQueueTest, WrongKeyPairReturnsAtOnceAndPlaysBothInOrder) {
  auto& calls = in_background([&] {
    queue->play_tone(1000, 0.1f);
    queue->play_tone(9000, 0.1f);
  });
  // No tick has been granted, so neither call may have waited for one.
  ASSERT_TRUE(finished_soon(calls));
  script->grant(100);
  ASSERT_TRUE(script->wait_for_endings(1));
  EXPECT_EQ(script->ticks(), ticks_of({{kLeadIn, 1}, {1000, 3}, {9000, 3}}));
  EXPECT_EQ(script->endings(), std::vector{Ending::PlayOut});
}

// Tone A (33 ticks) sounds, B waits; a third call goes on only in A's last
// tick, and only then is its frequency checked.
TEST_F(ToneQueueTest, ThirdToneWaitsForTheLastTickOfTheSoundingOne) {
  queue->play_tone(1000, 1);
  queue->play_tone(2000, 1);
  auto& third = in_background([&] { queue->play_tone(5, 1); });
  script->grant(32);  // the lead-in and 31 ticks of A: 2 left
  ASSERT_TRUE(script->wait_for_ticks(33));
  EXPECT_EQ(third.wait_for(50ms), std::future_status::timeout);
  script->grant(1);  // A is in its last tick
  ASSERT_TRUE(finished_soon(third));
  try {
    third.get();
    ADD_FAILURE() << "frequency 5 accepted";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number, 5);
  }
  script->grant(1000);
  ASSERT_TRUE(script->wait_for_endings(1));
  EXPECT_EQ(script->ticks(), ticks_of({{kLeadIn, 1}, {1000, 33}, {2000, 33}}));
}

TEST_F(ToneQueueTest, QueueHoldsAtMostTwoWaitingTones) {
  queue->play_tone(1000, 1);
  queue->play_tone(2000, 1);
  auto& third = in_background([&] { queue->play_tone(3000, 1); });
  EXPECT_EQ(third.wait_for(50ms), std::future_status::timeout);  // nothing ticks: two wait
  script->grant(33);
  ASSERT_TRUE(finished_soon(third));
  script->grant(1000);
  ASSERT_TRUE(script->wait_for_endings(1));
  EXPECT_EQ(script->ticks(), ticks_of({{kLeadIn, 1}, {1000, 33}, {2000, 33}, {3000, 33}}));
}

TEST_F(ToneQueueTest, ZeroDurationCutsTheSoundingToneAndDropsTheWaiting) {
  for (int frequency : {440, 5}) {  // the frequency is not checked
    SCOPED_TRACE(frequency);
    const std::size_t before = script->ticks().size();
    const std::size_t endings = script->endings().size();
    queue->play_tone(1000, 1);
    queue->play_tone(2000, 1);
    script->grant(3);
    ASSERT_TRUE(script->wait_for_ticks(before + 4));  // A's third tick is sounding
    queue->play_tone(frequency, 0);
    script->grant(1);
    ASSERT_TRUE(script->wait_for_endings(endings + 1));
    const std::vector<int> all = script->ticks();
    EXPECT_EQ(std::vector(all.begin() + before, all.end()),
              ticks_of({{kLeadIn, 1}, {1000, 3}}));
    EXPECT_EQ(script->endings().back(), Ending::Cut);
  }
  // And the queue plays again afterwards.
  queue->play_tone(9000, 0.1f);
  script->grant(10);
  ASSERT_TRUE(script->wait_for_endings(3));
  EXPECT_EQ(script->endings().back(), Ending::PlayOut);
}

TEST_F(ToneQueueTest, StopTonesWhileIdleLeavesLaterTonesAlone) {
  queue->stop_tones();
  queue->play_tone(1000, 0.1f);
  script->grant(10);
  ASSERT_TRUE(script->wait_for_endings(1));
  EXPECT_EQ(script->ticks(), ticks_of({{kLeadIn, 1}, {1000, 3}}));
  EXPECT_EQ(script->endings(), std::vector{Ending::PlayOut});
}

TEST_F(ToneQueueTest, SlowDeviceDoesNotHoldUpTheCaller) {
  queue.reset();
  script->begin_delay = 200ms;
  queue = std::make_unique<ToneQueue>(std::make_unique<ScriptedAudioSink>(script));
  const auto start = std::chrono::steady_clock::now();
  queue->play_tone(1000, 0.1f);
  queue->play_tone(9000, 0.1f);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
}

// ---- a sound device that stalls --------------------------------------------

using Clock = std::chrono::steady_clock;
using testing::DeviceLog;
using testing::FakeDevice;

// The device stalls inside a call, as ALSA's file plugin does over a FIFO
// (opening it with nobody reading, or writing once its reader has stopped),
// for longer than the device's stall limit. The tones go on by their own
// clock: the fourth of four tones waits for the first two to sound, 264
// fast ticks (453 ms), and no longer; and neither the queue's end nor the
// device's waits for the stalled call.
TEST(StalledDevice, HoldsNeitherTheTonesNorTheirEnd) {
  for (const auto stall : {DeviceLog::Stall::InOpen, DeviceLog::Stall::InWrite}) {
    SCOPED_TRACE(stall == DeviceLog::Stall::InOpen ? "stalled opening" : "stalled writing");
    auto log = std::make_shared<DeviceLog>();
    log->stall = stall;
    auto device = std::make_shared<SoundDevice>(std::make_unique<FakeDevice>(log));
    auto queue = std::make_unique<ToneQueue>(make_audio_sink(device));
    const auto start = Clock::now();
    queue->play_tone(1000, 4);  // 132 fast ticks each
    queue->play_tone(2000, 4);
    queue->play_tone(3000, 4);
    queue->play_tone(4000, 4);
    const auto waited = Clock::now() - start;
    EXPECT_GT(waited, 400ms);
    EXPECT_LT(waited, 1500ms);
    EXPECT_EQ(log->opens(), 1) << "the writer should still be in its first device call";
    EXPECT_TRUE(log->streams().empty() || log->streams()[0].samples.empty()) << "the stalled call returned";

    const auto ending = Clock::now();
    queue.reset();
    device.reset();
    EXPECT_LT(Clock::now() - ending, 500ms);
    log->release();
  }
}

// A stop signal, which the handler only notes, ends the wait of play_tone
// behind two long tones: HangUp within a fraction of a second. In a child
// process, since a stop once noted stays noted.
TEST(ToneQueue, AStopSignalEndsTheWaitOfPlayTone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // threads of earlier tests may still run
  const auto wait_until_stopped = [] {
    alarm(3);  // still waiting then: killed
    ToneQueue queue(make_silent_audio_sink());
    queue.play_tone(1000, 100);  // 3300 fast ticks: over five seconds
    queue.play_tone(2000, 100);
    std::thread stop([] {
      std::this_thread::sleep_for(100ms);
      note_stop_signal();
    });
    stop.detach();
    const auto start = Clock::now();
    try {
      queue.play_tone(3000, 1);
    } catch (const HangUp&) {
      std::_Exit(Clock::now() - start < 600ms ? 0 : 2);
    }
    std::_Exit(1);
  };
  EXPECT_EXIT(wait_until_stopped(), ::testing::ExitedWithCode(0), "");
}

// Each call on a fresh queue, followed by a 3-tick marker tone: what sounds
// before the marker is what the call queued, and a refused call queues
// nothing.
TEST(ToneQueue, LengthsAndRefusals) {
  constexpr int kOk = 0;
  const struct {
    int frequency;
    Single duration;
    int error;
    int fast_ticks;
  } cases[] = {
      {1000, 0.1f, kOk, 3},         {37, 1, kOk, 33},
      {0, 1, kOk, 33},              {32767, 1, kOk, 33},
      {1000, 18.2f, kOk, 600},      {1000, 0.25f, kOk, 9},  // 5.5 rounds to 6
      {1000, 0.75f, kOk, 24},       // 16.5 rounds to 16
      {1000, 0.023f, kOk, 1},       {5, 0.01f, kOk, 0},
      {5, 0, kOk, 0},               {1000, 3000, kOk, 65535},
      {1000, 65535.4f, kOk, 65535}, {5, 1, 5, 0},
      {36, 1, 5, 0},                {-1, 1, 5, 0},
      {-32768, 1, 5, 0},            {32768, 1, 5, 0},
      {1000, -1, 5, 0},             {1000, -0.0f, 5, 0},
      {1000, 65535.5f, 5, 0},  // ties to even: 65536
      {1000, 65535.6f, 5, 0},       {1000, NAN, 5, 0},
      {1000, INFINITY, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frequency << ", " << c.duration);
    auto script = std::make_shared<SinkScript>();
    ToneQueue queue(std::make_unique<ScriptedAudioSink>(script));
    testing::RunFreelyOnExit release{*script};
    int error = kOk;
    try {
      queue.play_tone(c.frequency, c.duration);
    } catch (const RunTimeError& e) {
      error = e.number;
    }
    EXPECT_EQ(error, c.error);
    queue.play_tone(2000, 0.1f);
    script->grant(70000);
    ASSERT_TRUE(script->wait_for_endings(1));
    EXPECT_EQ(script->ticks(), ticks_of({{kLeadIn, 1}, {c.frequency, c.fast_ticks}, {2000, 3}}));
  }
}

using SinkFactory = std::unique_ptr<AudioSink> (*)();

class RealSinkTiming : public ::testing::TestWithParam<SinkFactory> {};

// 66 fast ticks are about 113 ms; a tone queued behind two waits that long.
TEST_P(RealSinkTiming, TicksLastTheirTime) {
  ToneQueue queue(GetParam()());
  const auto start = std::chrono::steady_clock::now();
  queue.play_tone(1000, 2);
  queue.play_tone(9000, 0.1f);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
  queue.play_tone(1000, 0.1f);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GT(waited, 80ms);  // an audio device may take writes a little ahead
  EXPECT_LT(waited, 1s);
}

TEST_P(RealSinkTiming, DestroyingTheQueueCutsOffALongTone) {
  auto queue = std::make_unique<ToneQueue>(GetParam()());
  queue->play_tone(1000, 3000);  // nearly two minutes
  std::this_thread::sleep_for(10ms);
  const auto start = std::chrono::steady_clock::now();
  queue.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

INSTANTIATE_TEST_SUITE_P(Sinks, RealSinkTiming,
                         ::testing::Values(&make_silent_audio_sink, &make_default_audio_sink));

}  // namespace
}  // namespace trombal
