#pragma once
// The time of day that the word maker seeds its picks from.

#include "runtime/single.h"

namespace trombal {

struct TimeOfDay {
  int hours;       // 0-23
  int minutes;     // 0-59
  int seconds;     // 0-59
  int hundredths;  // 0-99
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay time_of_day() = 0;
};

// The host's local time, with the real hundredths of its realtime clock.
class SystemClock : public Clock {
 public:
  TimeOfDay time_of_day() override;
};

// A clock that shows whatever a test sets.
class FixedClock : public Clock {
 public:
  explicit FixedClock(TimeOfDay time = {0, 0, 0, 0}) : time_(time) {}
  void set_time(TimeOfDay time) { time_ = time; }
  TimeOfDay time_of_day() override { return time_; }

 private:
  TimeOfDay time_;
};

// Seconds since local midnight in whole hundredths, rounded to a Single: from
// 0 to 86399.9921875.
Single clock_seconds(Clock& clock);

}  // namespace trombal
