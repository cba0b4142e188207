// The tones on a sound card through ALSA. Every fast tick is written as one
// block of samples. The blocking write holds playback to the audio clock, and
// the steady clock stays the floor beneath it: a device that never blocks
// (ALSA's null device) must not make the tones take no time. Without a device
// the same ticks are timed by the steady clock alone and nothing is heard.

#include <memory>

#include "runtime/audio_sink.h"

#ifdef TROMBAL_HAVE_ALSA

#include <alsa/asoundlib.h>

#include <array>
#include <cstdint>

#include "runtime/square_wave.h"
#include "runtime/tick_pacer.h"

namespace trombal {

namespace {

// ALSA writes its complaints (no card, no configuration) to stderr, which is
// the terminal the screen is drawn on. A missing device just means silence.
void quiet_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyMicroseconds = 20000;  // how far writes may run ahead

class AlsaAudioSink : public AudioSink {
 public:
  ~AlsaAudioSink() override { close_device(); }

  void begin() override {
    wave_.reset();
    open_device();
    pacer_.start();
  }

  void play_tick(int frequency) override {
    if (pcm_ != nullptr) {
      const int frames = wave_.frames_in_next_tick();
      wave_.fill_tick(frequency, std::span(samples_.data(), frames));
      // The device went away mid-tone: the run goes on silently, on time.
      if (!write_all(frames)) close_device();
    }
    // Returns at once when the write has already blocked past the tick.
    pacer_.wait_tick();
  }

  void end(Ending ending) override {
    if (pcm_ == nullptr) return;
    if (ending == Ending::Cut) {
      snd_pcm_drop(pcm_);
    } else {
      snd_pcm_drain(pcm_);
    }
    close_device();
  }

 private:
  void open_device() {
    snd_lib_error_set_handler(quiet_alsa_errors);
    // Opened without blocking: a card held by another program would
    // otherwise block here until it is freed, holding up the queue behind
    // it and the program's exit. Writes then block, to time the ticks.
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
      pcm_ = nullptr;
      return;
    }
    if (snd_pcm_nonblock(pcm_, 0) < 0 ||
        snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           kSampleRate, 1, kLatencyMicroseconds) < 0) {
      close_device();
    }
  }

  void close_device() {
    if (pcm_ != nullptr) snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }

  // Writes one tick's frames, recovering once from an underrun or a suspend.
  bool write_all(int frames) {
    const std::int16_t* next = samples_.data();
    snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(frames);
    bool recovered = false;
    while (left > 0) {
      const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, next, left);
      if (written < 0) {
        if (recovered || snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return false;
        recovered = true;
        continue;
      }
      next += written;
      left -= static_cast<snd_pcm_uframes_t>(written);
    }
    return true;
  }

  snd_pcm_t* pcm_ = nullptr;
  SquareWave wave_;
  TickPacer pacer_;
  std::array<std::int16_t, 128> samples_{};  // one tick is 82 or 83 frames
};

}  // namespace

std::unique_ptr<AudioSink> make_default_audio_sink() { return std::make_unique<AlsaAudioSink>(); }

}  // namespace trombal

#else  // no ALSA at build time

namespace trombal {

std::unique_ptr<AudioSink> make_default_audio_sink() { return make_silent_audio_sink(); }

}  // namespace trombal

#endif
