// The speech player through ALSA itself, in a child process whose default
// device is the file plugin: the words it says are read back from the
// plugin's WAV stream, and a device that stalls inside ALSA holds nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#ifdef TROMBAL_TEST_ALSA
#include <sys/stat.h>

#include "alsa_child.h"
#include "audio/sound_device.h"
#include "audio/speech_player.h"
#include "support/paced_wav_fifo.h"
#endif

namespace trombal {
namespace {

#ifndef TROMBAL_TEST_ALSA

TEST(AlsaSpeech, ReachesTheDevice) { GTEST_SKIP() << "built without ALSA"; }

#else

using namespace alsa_testing;
using trombal::testing::kWavHeaderSize;
using trombal::testing::PacedWavFifo;

constexpr int kRate = 22050;

enum ChildStatus {
  kDone = 0,
  // kNoDevice (10): the file plugin would not open
  kNoWordFromTheTest = 11,
  kSocketFailed,
  kNotQuietAfterTheCut,
  kHeld,  // a call of the player waited on the stalled device
  kSaidItHasADevice,
};

const char* describe(int status) {
  switch (status) {
    case kNoWordFromTheTest: return "the child never heard from the test";
    case kSocketFailed: return "the socket between the test and the child failed";
    case kNotQuietAfterTheCut: return "the player was not quiet soon after the cut";
    case kHeld: return "the player waited on the stalled device";
    case kSaidItHasADevice: return "has_device said yes for a device that never opened";
    default: return "the child failed";
  }
}

SpeechSound sine(double hertz, double seconds) {
  SpeechSound sound{{}, kRate};
  const auto count = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < count; ++i) {
    sound.samples.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * hertz * i / kRate)));
  }
  return sound;
}

class AlsaSpeech : public AlsaTest {};

// The plugin writes its WAV stream into a FIFO that the test reads at the
// words' own pace, as a sound card would play them (the pipe made small, so
// that the writes wait for the reader). Two words are said, the second cut
// after 0.15 s: the stream holds the first whole, then the start of the
// second, and ends early.
TEST_F(AlsaSpeech, SaysTwoWordsInTurnAndACutEndsTheRecordingEarly) {
  PacedWavFifo device(dir_ / "device");
  const SpeechSound first = sine(440, 0.3);
  const SpeechSound second = sine(880, 1.0);

  Child child(config_for(device.path(), "wav"), [&](int test) {
    const std::unique_ptr<SpeechPlayer> player = make_speech_player(make_default_sound_device());
    player->say(first);
    player->say(second);
    char byte = 0;
    if (!read_byte(test, byte, 10s)) return kNoWordFromTheTest;
    player->cut();
    if (!player->wait_until_quiet(500ms)) return kNotQuietAfterTheCut;
    if (!write_byte(test, 'c')) return kSocketFailed;
    if (!read_byte(test, byte, 20s)) return kNoWordFromTheTest;
    return kDone;
  });
  ASSERT_TRUE(child.started());

  std::string stream;
  constexpr double kCutAt = 0.45;  // seconds into the stream: 0.15 s into the second word
  device.read_paced(stream, kWavHeaderSize + static_cast<std::size_t>(kCutAt * kRate) * 2, 5000ms);
  if (stream.empty()) {
    const int status = child.finish();
    if (status == kNoDevice) GTEST_SKIP() << "ALSA's file plugin would not open";
    FAIL() << describe(status);
  }
  ASSERT_TRUE(write_byte(child.socket(), 'x'));
  device.read_paced(stream, std::string::npos, 300ms);  // to the end of the stream, as the device closes
  char byte = 0;
  ASSERT_TRUE(read_byte(child.socket(), byte, 5s)) << describe(child.finish());
  ASSERT_TRUE(write_byte(child.socket(), 'd'));
  EXPECT_EQ(child.finish(), kDone) << describe(child.finish());

  ASSERT_GE(stream.size(), 44u);
  ASSERT_EQ(stream.compare(0, 4, "RIFF"), 0);
  EXPECT_EQ(little_endian_at<std::uint16_t>(stream, 22), 1);   // mono
  EXPECT_EQ(little_endian_at<std::uint32_t>(stream, 24), static_cast<std::uint32_t>(kRate));
  EXPECT_EQ(little_endian_at<std::uint16_t>(stream, 34), 16);  // bits
  Frames heard;
  for (std::size_t at = 44; at + 1 < stream.size(); at += 2) {
    heard.push_back(little_endian_at<std::int16_t>(stream, at));
  }

  Frames both = first.samples;
  both.insert(both.end(), second.samples.begin(), second.samples.end());
  ASSERT_GE(heard.size(), static_cast<std::size_t>(kCutAt * kRate));
  ASSERT_LE(heard.size(), both.size());
  EXPECT_TRUE(std::equal(heard.begin(), heard.end(), both.begin())) << "the words were not said whole and in turn";
  // After the cut comes only what the pipe, ALSA's buffer and one hand-over
  // held: about 0.2 s, not the rest of the second word.
  EXPECT_LT(heard.size(), static_cast<std::size_t>((kCutAt + 0.3) * kRate))
      << "the word went on after the cut";
}

enum class Reader { None, StoppedReading };
enum class Ask { SayFirst, HasDeviceFirst };

struct StallCase {
  const char* name;
  Reader reader;
  Ask ask;
  friend void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }
};

class AlsaSpeechStall : public AlsaTest, public ::testing::WithParamInterface<StallCase> {};

// The FIFO has no reader (ALSA blocks opening it), or one that stopped
// reading (full: ALSA's writes block). The player's calls return within
// their bounds, say nothing, and its end leaves the stalled writer.
TEST_P(AlsaSpeechStall, HoldsNothing) {
  const StallCase& c = GetParam();
  const fs::path fifo = dir_ / "device";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int held = -1;
  if (c.reader == Reader::StoppedReading) {
    held = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    const std::string block(4096, 'x');
    while (write(held, block.data(), block.size()) > 0) {
    }
  }
  Child child(config_for(fifo, "raw"), [&](int) {
    const auto start = Clock::now();
    {
      const std::unique_ptr<SpeechPlayer> player = make_speech_player(make_default_sound_device());
      if (c.ask == Ask::HasDeviceFirst && player->has_device()) return kSaidItHasADevice;
      player->say(sine(440, 1.0));
      if (!player->wait_until_quiet(5s)) return kHeld;
    }
    return Clock::now() - start < 2s ? kDone : kHeld;
  });
  ASSERT_TRUE(child.started());
  const int status = child.finish(10s);
  if (held >= 0) close(held);
  if (status == kNoDevice) GTEST_SKIP() << "ALSA's file plugin would not open";
  EXPECT_EQ(status, kDone) << describe(status);
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, AlsaSpeechStall,
    ::testing::Values(StallCase{"no_reader_say", Reader::None, Ask::SayFirst},
                      StallCase{"no_reader_has_device", Reader::None, Ask::HasDeviceFirst},
                      StallCase{"reader_stopped_say", Reader::StoppedReading, Ask::SayFirst}),
    [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
}  // namespace trombal
