#pragma once
// Where the tones go. The playback thread drives a sink one fast tick at a
// time, and the sink is also its clock: a tick is over when play_tick returns.
// A sink never waits on a device: it hands the samples to the sound device,
// whose writer alone makes the device calls and drops what a stalled device
// cannot take, so every call returns within a tick.

#include <chrono>
#include <memory>

namespace trombal {

class SoundDevice;

// Tone lengths are counted in fast ticks of 1/32 clock tick, a clock tick
// being 1/18.2 s: about 1.716 ms, 582.4 per second.
inline constexpr double kFastTicksPerSecond = 18.2 * 32;
inline constexpr std::chrono::duration<double> kFastTick{1.0 / kFastTicksPerSecond};

class AudioSink {
 public:
  enum class Ending {
    PlayOut,  // the queue ran dry: let what is buffered sound to its end
    Cut,      // stop_tones: silence at once
  };

  virtual ~AudioSink() = default;

  // Playback is starting. Runs on the playback thread, so that a slow start
  // never holds up the caller of play_tone.
  virtual void begin() = 0;

  // Sounds `frequency` Hz (0: silence) for one fast tick and returns when the
  // next tick is due.
  virtual void play_tick(int frequency) = 0;

  // Playback has stopped; the device may be released.
  virtual void end(Ending ending) = 0;
};

// A square wave on `device` (audio/sound_device.h), timed by the steady
// clock whatever the device does; silence with the same timing when it has
// no device.
std::unique_ptr<AudioSink> make_audio_sink(std::shared_ptr<SoundDevice> device);

// The same on a device of its own: ALSA's "default" device.
std::unique_ptr<AudioSink> make_default_audio_sink();

// Silence, timed by the steady clock.
std::unique_ptr<AudioSink> make_silent_audio_sink();

}  // namespace trombal
