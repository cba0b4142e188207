#pragma once
// Tones in the background: play_tone queues a tone and returns, and a
// playback thread sounds the queue through an AudioSink, one fast tick
// (1/32 clock tick) at a time.
//
// The sink never holds the program: a sink call that lasts longer than the
// stall limit (a tick lasts under 2 ms) is taken for a stalled device, and
// the queue goes on silently, on time, on a new playback thread, leaving
// the old one to the call. Every wait of the queue ends at a stop signal.

#include <chrono>
#include <memory>
#include <source_location>

#include "audio/audio_sink.h"
#include "runtime/single.h"

namespace trombal {

class ToneQueue {
 public:
  static constexpr std::chrono::milliseconds kDefaultStallLimit{500};

  explicit ToneQueue(std::unique_ptr<AudioSink> sink,
                     std::chrono::milliseconds stall_limit = kDefaultStallLimit);
  // Cuts off any tone and ends the playback thread; one that has not ended
  // within 100 ms (it is in a sink call) is left behind.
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
  std::shared_ptr<State> state_;  // shared with the playback threads, which may outlive this
};

}  // namespace trombal
