#pragma once
// The program's one sound device, shared by the tones and the speech. What
// each sends waits here, and a writer thread of the device's own hands it
// to the device. Nobody else ever waits on a device call: the tones feed
// their samples as they play and go on by their own clock whatever the
// device does, the speech waits only as long as it is asked to, and at the
// end the writer is given a short while to finish and is then left behind.
//
// A tone cuts a word: the tones keep a fixed timing that the game counts on
// (play_tone returns at once, each tone its length), while a word is only a
// help to the ear that a key cuts anyway, and the wrong-key beep answers a
// key. A word said while the tones sound waits for them to end.
//
// Nothing is opened and no thread started until something is to be heard.

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "audio/pcm_device.h"

namespace trombal {

class SoundDevice {
 public:
  struct Limits {
    // A device call that lasts longer has stalled: while it lasts, whatever
    // comes for the device is dropped and nobody waits for it.
    std::chrono::milliseconds stall{250};
    // How long the end waits for the writer before leaving it behind.
    std::chrono::milliseconds writer_end{100};
  };

  // `device` null: there is no device; everything sent is dropped at once.
  explicit SoundDevice(std::unique_ptr<PcmDevice> device);
  SoundDevice(std::unique_ptr<PcmDevice> device, Limits limits);
  // Silences the device and ends its writer, or leaves it behind.
  ~SoundDevice();

  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // ---- the tones: a stream fed while it plays

  // The tones start, at `rate` Hz: any word is cut.
  void start_stream(int rate);
  // The next samples of the stream. Dropped when the device has fallen too
  // far behind or stalled, so that the feeder never waits.
  void feed(std::span<const std::int16_t> samples);
  // The stream ends: what was fed plays out, or, with `cut`, is silenced.
  void end_stream(bool cut);

  // ---- the speech: whole sounds, one after another

  // Queues a sound after whatever is queued; returns at once.
  void queue_sound(std::vector<std::int16_t> samples, int rate);
  // Silences the sound being said and drops those waiting.
  void cut_sounds();
  // Waits until every queued sound has been heard or dropped, at most until
  // `deadline`: true then. False at the deadline, or at once when a stop
  // signal has come.
  bool wait_sounds_heard(std::chrono::steady_clock::time_point deadline);

  // Whether the device opens: asked of it once, within `limit` (no answer
  // by then is a no), and remembered.
  bool has_device(std::chrono::milliseconds limit);

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the writer, which may outlive this
};

// ALSA's "default" device (see make_alsa_device).
std::shared_ptr<SoundDevice> make_default_sound_device();

}  // namespace trombal
