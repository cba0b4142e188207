#pragma once
// Words said aloud. The sound of a word is made elsewhere (the speech
// synthesiser hands over its samples); the player sounds it on the same
// device as the tones and under the same rules: every device call bounded in
// time, nothing heard and nothing waited for when there is no device, and
// never a stop signal held up.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace trombal {

class SoundDevice;

// One word's sound: mono, signed 16-bit samples.
struct SpeechSound {
  std::vector<std::int16_t> samples;
  int sample_rate = 22050;
};

class SpeechPlayer {
 public:
  virtual ~SpeechPlayer() = default;

  // Queues the sound after whatever is being said and returns at once.
  virtual void say(SpeechSound sound) = 0;

  // Silences what is being said and drops what waits; returns at once.
  virtual void cut() = 0;

  // Waits until everything queued has been said, at most `limit`; true when
  // all is quiet. Returns at once, false, when a stop signal has come.
  virtual bool wait_until_quiet(std::chrono::milliseconds limit) = 0;

  // Whether a sound device is there to say anything on (tried once, within
  // a bounded time, the first time it is asked).
  virtual bool has_device() = 0;
};

// Says the words on `device` (audio/sound_device.h), which the tones may
// share: a tone cuts a word, and a word waits for the tones to end. Opens
// nothing and starts no thread until a word is said or has_device asked.
// The program's own: make_speech_player(make_default_sound_device()), or the
// device its tones play on.
std::unique_ptr<SpeechPlayer> make_speech_player(std::shared_ptr<SoundDevice> device);

}  // namespace trombal
