// Words said on the sound device that the tones use: the device's queue
// keeps them one after another and behind the tones, and its writer plays
// them, so the player itself needs no thread.

#include <memory>

#include "audio/sound_device.h"
#include "audio/speech_player.h"

namespace trombal {

namespace {

// Long enough for a sound server to answer, short enough that a game
// asked to speak starts at once on a device that does not.
constexpr std::chrono::milliseconds kProbeLimit{1000};

class DeviceSpeechPlayer : public SpeechPlayer {
 public:
  explicit DeviceSpeechPlayer(std::shared_ptr<SoundDevice> device) : device_(std::move(device)) {}

  void say(SpeechSound sound) override { device_->queue_sound(std::move(sound.samples), sound.sample_rate); }

  void cut() override { device_->cut_sounds(); }

  bool wait_until_quiet(std::chrono::milliseconds limit) override {
    return device_->wait_sounds_heard(std::chrono::steady_clock::now() + limit);
  }

  bool has_device() override { return device_->has_device(kProbeLimit); }

 private:
  std::shared_ptr<SoundDevice> device_;
};

}  // namespace

std::unique_ptr<SpeechPlayer> make_speech_player(std::shared_ptr<SoundDevice> device) {
  return std::make_unique<DeviceSpeechPlayer>(std::move(device));
}

}  // namespace trombal
