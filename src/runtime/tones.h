#pragma once
// Tones in the background: play_tone queues a tone and returns, and a
// playback thread sounds the queue through an AudioSink, one fast tick
// (1/32 clock tick) at a time.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <source_location>
#include <thread>

#include "runtime/audio_sink.h"
#include "runtime/single.h"
#include "runtime/tone_schedule.h"

namespace trombal {

class ToneQueue {
 public:
  explicit ToneQueue(std::unique_ptr<AudioSink> sink);
  // Cuts off any tone and joins the playback thread.
  ~ToneQueue();

  ToneQueue(const ToneQueue&) = delete;
  ToneQueue& operator=(const ToneQueue&) = delete;

  // Queues `frequency` Hz (37-32767, or 0 for silence) for `duration` clock
  // ticks, lasting 22 × duration rounded, plus half that again, fast ticks.
  // Duration 0 stops the tones instead. Returns at once unless an earlier tone
  // is still more than one fast tick from its end. Raises error 5 for a
  // negative duration, one that rounds above 65535, or, once the wait is
  // over, a frequency of 1 to 36 or below 0.
  void play_tone(int frequency, Single duration,
                 std::source_location caller = std::source_location::current());

  // Silences the sound at once and empties the queue.
  void stop_tones();

 private:
  void playback();

  std::unique_ptr<AudioSink> sink_;
  std::mutex mutex_;
  std::condition_variable changed_;  // the schedule moved, or a stop was asked
  ToneSchedule schedule_;
  bool cut_ = false;           // stop_tones since playback last started
  bool shutting_down_ = false;
  // Last: starts once everything above is built. It takes no signal, so
  // that a hang-up or TERM interrupts the main flow.
  std::thread thread_;
};

}  // namespace trombal
