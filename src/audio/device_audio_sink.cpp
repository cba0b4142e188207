// The tones on the sound device. Every fast tick's samples are fed to the
// device as the tick begins, and the tick is timed by the steady clock: the
// device's writer plays them when it can, so a device that lags or stalls
// never stretches a tone nor holds up the queue, and one that never blocks
// (ALSA's null device) does not make the tones take no time.

#include <array>
#include <cstdint>
#include <memory>

#include "audio/audio_sink.h"
#include "audio/sound_device.h"
#include "audio/square_wave.h"
#include "audio/tick_pacer.h"

namespace trombal {

namespace {

class DeviceAudioSink : public AudioSink {
 public:
  explicit DeviceAudioSink(std::shared_ptr<SoundDevice> device) : device_(std::move(device)) {}

  void begin() override {
    wave_.reset();
    device_->start_stream(kSampleRate);
    pacer_.start();
  }

  void play_tick(int frequency) override {
    const int frames = wave_.frames_in_next_tick();
    const std::span tick(samples_.data(), static_cast<std::size_t>(frames));
    wave_.fill_tick(frequency, tick);
    device_->feed(tick);
    pacer_.wait_tick();
  }

  void end(Ending ending) override { device_->end_stream(ending == Ending::Cut); }

 private:
  std::shared_ptr<SoundDevice> device_;
  SquareWave wave_;
  TickPacer pacer_;
  std::array<std::int16_t, 128> samples_{};  // one tick is 82 or 83 frames
};

}  // namespace

std::unique_ptr<AudioSink> make_audio_sink(std::shared_ptr<SoundDevice> device) {
  return std::make_unique<DeviceAudioSink>(std::move(device));
}

std::unique_ptr<AudioSink> make_default_audio_sink() { return make_audio_sink(make_default_sound_device()); }

}  // namespace trombal
