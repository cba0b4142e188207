#pragma once
// Tones in the background: play_tone queues a tone and returns, and a
// playback thread sounds the queue through an AudioSink, one fast tick
// (1/32 clock tick) at a time. The sink keeps the time and never stalls
// (whatever stalls is the sound device's to drop: audio/sound_device.h), so
// the queue waits on it only as long as a tick lasts. Every wait of the
// queue ends at a stop signal.

#include <memory>
#include <source_location>

#include "audio/audio_sink.h"
#include "runtime/single.h"

namespace trombal {

class ToneQueue {
 public:
  explicit ToneQueue(std::unique_ptr<AudioSink> sink);
  // Cuts off any tone and ends the playback thread.
  ~ToneQueue();

  ToneQueue(const ToneQueue&) = delete;
  ToneQueue& operator=(const ToneQueue&) = delete;

  // Queues `frequency` Hz (37-32767, or 0 for silence) for `duration` clock
  // ticks, lasting 22 × duration rounded, plus half that again, fast ticks.
  // Duration 0 stops the tones instead. Returns at once unless an earlier tone
  // is still more than one fast tick from its end. Raises error 5 for a
  // negative duration, one that rounds above 65535, or, once the wait is
  // over, a frequency of 1 to 36 or below 0; raises HangUp when a stop
  // signal comes during the wait.
  void play_tone(int frequency, Single duration,
                 std::source_location caller = std::source_location::current());

  // Silences the sound at once and empties the queue.
  void stop_tones();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace trombal
