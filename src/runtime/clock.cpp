#include "runtime/clock.h"

#include <algorithm>
#include <ctime>

namespace trombal {

TimeOfDay SystemClock::time_of_day() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second (tm_sec 60) is shown as 59 so the value never passes
  // 86399.99.
  return TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                   static_cast<int>(now.tv_nsec / 10'000'000)};
}

Single clock_seconds(Clock& clock) {
  const TimeOfDay t = clock.time_of_day();
  const long n = ((t.hours * 60L + t.minutes) * 60L + t.seconds) * 100L + t.hundredths;
  // Dividing in double, then rounding once to Single, gives the nearest
  // Single to n / 100 for every n of the day.
  return static_cast<Single>(n / 100.0);
}

}  // namespace trombal
