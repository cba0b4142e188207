// ALSA's "default" device with every call bounded in time: it is opened
// without blocking (a card held by another program answers at once rather
// than when it is freed) and stays non-blocking, so that a write or a drain
// waits for room through snd_pcm_wait, a limited time at a go. Plugins that
// block inside ALSA anyway (the file plugin opens and writes its file
// itself) can still hold a call; the SoundDevice leaves its writer to it.

#include <memory>

#include "audio/pcm_device.h"

#ifdef TROMBAL_HAVE_ALSA

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace trombal {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// ALSA writes its complaints (no card, no configuration) to stderr, which is
// the terminal the screen is drawn on. A missing device just means silence.
void quiet_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyMicroseconds = 30000;  // how far writes may run ahead
constexpr auto kWaitSlice = milliseconds(10);      // one snd_pcm_wait at most
constexpr auto kDrainCheck = milliseconds(2);

int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp(left, milliseconds(0), kWaitSlice).count());
}

class AlsaDevice : public PcmDevice {
 public:
  ~AlsaDevice() override { drop(); }

  bool open(int rate) override {
    drop();
    snd_lib_error_set_handler(quiet_alsa_errors);
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
      pcm_ = nullptr;
      return false;
    }
    if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           static_cast<unsigned>(rate), 1, kLatencyMicroseconds) < 0) {
      drop();
      return false;
    }
    return true;
  }

  long write(std::span<const std::int16_t> samples, milliseconds limit) override {
    if (pcm_ == nullptr) return -1;
    const auto deadline = Clock::now() + limit;
    std::size_t done = 0;
    bool recovered = false;
    while (done < samples.size()) {
      const snd_pcm_sframes_t written =
          snd_pcm_writei(pcm_, samples.data() + done, samples.size() - done);
      if (written == -EAGAIN) {
        if (Clock::now() >= deadline) break;
        const int waited = snd_pcm_wait(pcm_, milliseconds_until(deadline));
        if (waited >= 0) continue;  // room, or a slice gone by
        if (!recover(waited, recovered)) return -1;
      } else if (written < 0) {
        // An underrun (the tones are fed as they play) or a suspend: once
        // in a row; the device went away if that does not mend it.
        if (!recover(static_cast<int>(written), recovered)) return -1;
      } else {
        done += static_cast<std::size_t>(written);
        recovered = false;
      }
    }
    return static_cast<long>(done);
  }

  void drain(milliseconds limit) override {
    if (pcm_ == nullptr) return;
    const auto deadline = Clock::now() + limit;
    // Non-blocking, drain may only start the playing out (-EAGAIN); the
    // state says when it is over. A poll would not wait while the buffer
    // empties, so the check is made every few milliseconds.
    snd_pcm_drain(pcm_);
    while (snd_pcm_state(pcm_) == SND_PCM_STATE_DRAINING && Clock::now() < deadline) {
      std::this_thread::sleep_for(kDrainCheck);
    }
    drop();
  }

  void drop() override {
    if (pcm_ == nullptr) return;
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }

 private:
  bool recover(int error, bool& recovered) {
    if (recovered || snd_pcm_recover(pcm_, error, 1) < 0) {
      drop();
      return false;
    }
    recovered = true;
    return true;
  }

  snd_pcm_t* pcm_ = nullptr;
};

}  // namespace

std::unique_ptr<PcmDevice> make_alsa_device() { return std::make_unique<AlsaDevice>(); }

}  // namespace trombal

#else  // no ALSA at build time

namespace trombal {

std::unique_ptr<PcmDevice> make_alsa_device() { return nullptr; }

}  // namespace trombal

#endif
