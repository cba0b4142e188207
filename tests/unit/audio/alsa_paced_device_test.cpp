// The ALSA write path against a device that plays at the real rate (the
// test's own plugin, paced_device/): ALSA's buffer, some 30 ms, fills, the
// non-blocking writes meet -EAGAIN and wait for room, as on a sound card.
// Every sound must reach the device whole and in order, at its own pace;
// a write that runs out of time returns what it wrote and leaves the device
// open for the next.

#include <gtest/gtest.h>

#ifdef TROMBAL_TEST_ALSA
#include <cstring>
#include <span>

#include "alsa_child.h"
#include "audio/pcm_device.h"
#include "audio/sound_device.h"
#include "audio/speech_player.h"
#endif

namespace trombal {
namespace {

#ifndef TROMBAL_TEST_ALSA

TEST(AlsaPacedDevice, TakesEverySample) { GTEST_SKIP() << "built without ALSA"; }

#else

using namespace alsa_testing;

constexpr int kRate = 22050;

enum ChildStatus {
  kDone = 0,
  // kNoDevice (10): the paced device would not open
  kNotOpened = 11,
  kCutShort,        // a write took less than all it was given in time to play it
  kNotPaced,        // the device took a second of sound in much less than a second
  kPastItsLimit,    // a write went on long after its limit
  kNothingInTime,   // a write with a short limit took nothing, or everything
  kClosedAfterLimit,  // the write after one that ran out of time failed
  kNotHeardInTime,  // the player's words were not over in time
};

const char* describe(int status) {
  switch (status) {
    case kNotOpened: return "the device did not open for 22050 Hz";
    case kCutShort: return "a write gave up before writing all its samples";
    case kNotPaced: return "the device took the samples faster than it plays them: no full buffer was met";
    case kPastItsLimit: return "a write went on long after its limit";
    case kNothingInTime: return "a write with a short limit took nothing, or everything";
    case kClosedAfterLimit: return "the write after one that ran out of time failed";
    case kNotHeardInTime: return "the words were not over within twice their length";
    default: return "the child failed";
  }
}

// Samples that tell their place: a cut, a repeat or a swap shows.
Frames counting(std::size_t count, std::int16_t first) {
  Frames frames(count);
  for (std::size_t i = 0; i < count; ++i) frames[i] = static_cast<std::int16_t>(first + static_cast<int>(i % 20000));
  return frames;
}

class AlsaPacedDevice : public AlsaTest {
 protected:
  void SetUp() override {
    AlsaTest::SetUp();
    played_ = dir_ / "played.raw";
    config_ = dir_ / "asound.conf";
    std::ofstream(config_) << "pcm_type.paced { lib \"" << TROMBAL_PACED_PCM << "\" }\n"
                           << "pcm.!default { type paced; file \"" << played_.string() << "\" }\n";
  }
  // The device played `first` whole, then `second` whole, and nothing else.
  void expect_played_in_turn(const Frames& first, const Frames& second) const {
    const std::string bytes = trombal::testing::read_bytes(played_);
    Frames heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    Frames both = first;
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(heard.size(), both.size());
    EXPECT_TRUE(heard == both) << "the samples did not reach the device whole and in order";
  }
  int run(std::function<int()> body, std::chrono::seconds limit = 20s) {
    Child child(config_, [&](int) { return body(); });
    if (!child.started()) return -1;
    return child.finish(limit);
  }
  fs::path played_, config_;
};

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A second of sound written with time to spare is taken whole, at the
// device's pace; a second written with 50 ms to go returns within about
// that with part of it, and the rest follows on the same open device.
TEST_F(AlsaPacedDevice, AWriteTakesEverySampleAtThePaceOfTheDeviceAndStopsAtItsLimit) {
  const Frames first = counting(kRate, 0);
  const Frames second = counting(kRate, -30000);
  const int status = run([&] {
    const std::unique_ptr<PcmDevice> device = make_alsa_device();
    if (!device->open(kRate)) return kNotOpened;
    auto start = Clock::now();
    if (device->write(first, 5000ms) != kRate) return kCutShort;
    if (seconds_since(start) < 0.9) return kNotPaced;

    start = Clock::now();
    const long part = device->write(second, 50ms);
    if (seconds_since(start) > 0.2) return kPastItsLimit;
    if (part <= 0 || part >= kRate) return kNothingInTime;
    const auto rest = std::span(second).subspan(static_cast<std::size_t>(part));
    if (device->write(rest, 5000ms) != static_cast<long>(rest.size())) return kClosedAfterLimit;
    device->drain(1000ms);
    return kDone;
  });
  if (status == kNoDevice) GTEST_SKIP() << "the paced device would not open";
  ASSERT_EQ(status, kDone) << describe(status);
  expect_played_in_turn(first, second);
}

// Through the whole sound path: two words said in turn on a device that
// plays at its pace are heard whole, each in its time.
TEST_F(AlsaPacedDevice, WordsSaidAreHeardWholeAtTheirOwnPace) {
  const Frames first = counting(kRate / 2, 0);
  const Frames second = counting(kRate, -30000);
  const int status = run([&] {
    const auto start = Clock::now();
    {
      const std::unique_ptr<SpeechPlayer> player = make_speech_player(make_default_sound_device());
      player->say(SpeechSound{first, kRate});
      player->say(SpeechSound{second, kRate});
      if (!player->wait_until_quiet(3000ms)) return kNotHeardInTime;
    }
    return seconds_since(start) < 1.4 ? kNotPaced : kDone;
  });
  if (status == kNoDevice) GTEST_SKIP() << "the paced device would not open";
  ASSERT_EQ(status, kDone) << describe(status);
  expect_played_in_turn(first, second);
}

#endif

}  // namespace
}  // namespace trombal
