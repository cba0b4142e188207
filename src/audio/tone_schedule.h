#pragma once
// The tones waiting to start and the one sounding, counted in fast ticks. A
// plain value: ToneQueue guards it with its mutex.

#include <deque>
#include <optional>

namespace trombal {

struct Tone {
  int frequency;   // Hz; 0 is silence
  int fast_ticks;  // 1 to 65535
};

class ToneSchedule {
 public:
  void add(Tone tone) { waiting_.push_back(tone); }

  // Drops the waiting tones and the one sounding.
  void clear();

  bool has_waiting() const { return !waiting_.empty(); }

  // A new tone must wait while more than one tone waits or the sounding tone
  // has more than its last fast tick left.
  bool must_wait() const { return waiting_.size() > 1 || ticks_left_ > 1; }

  // One fast tick of playback: counts a tick off the sounding tone and, when
  // it is done, starts the next one. Returns what sounds during this tick, or
  // nothing once no tone is left.
  std::optional<int> step();

 private:
  std::deque<Tone> waiting_;
  int sounding_ = 0;
  int ticks_left_ = 0;
};

}  // namespace trombal
