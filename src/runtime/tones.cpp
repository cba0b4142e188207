#include "runtime/tones.h"

#include <algorithm>
#include <cmath>

#include "runtime/random.h"
#include "runtime/run_time_error.h"
#include "runtime/thread_without_signals.h"

namespace trombal {

namespace {

constexpr double kLongest = 65535;

bool frequency_allowed(int frequency) {
  return frequency == 0 || (frequency >= 37 && frequency <= 32767);
}

}  // namespace

ToneQueue::ToneQueue(std::unique_ptr<AudioSink> sink)
    : sink_(std::move(sink)), thread_(start_thread_without_signals([this] { playback(); })) {}

ToneQueue::~ToneQueue() {
  {
    std::lock_guard lock(mutex_);
    shutting_down_ = true;
    schedule_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void ToneQueue::play_tone(int frequency, Single duration, std::source_location caller) {
  // The sign bit, so that -0 is refused too; NaN fails the range test below.
  if (std::signbit(duration)) raise_error(error_number::illegal_function_call, caller);
  if (duration == 0) {
    stop_tones();
    return;
  }
  if (!(round_half_even(duration) <= kLongest)) raise_error(error_number::illegal_function_call, caller);
  const double count = std::min(round_half_even(22.0 * duration), kLongest);
  if (count == 0) return;  // too short to sound: the frequency is not even looked at

  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !schedule_.must_wait(); });
  if (!frequency_allowed(frequency)) raise_error(error_number::illegal_function_call, caller);
  const double ticks = std::min(count + std::floor(count / 2), kLongest);
  schedule_.add(Tone{frequency, static_cast<int>(ticks)});
  lock.unlock();
  changed_.notify_all();
}

void ToneQueue::stop_tones() {
  {
    std::lock_guard lock(mutex_);
    schedule_.clear();
    cut_ = true;
  }
  changed_.notify_all();
}

// Sleeps until a tone is queued, then plays until the queue runs dry or a stop
// cuts it off, and releases the device in between.
void ToneQueue::playback() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return shutting_down_ || schedule_.has_waiting(); });
    if (shutting_down_) return;
    cut_ = false;
    lock.unlock();

    sink_->begin();
    // The first tone starts on the next tick, as a periodic timer would
    // start it: one tick of silence leads in.
    int sounding = 0;
    AudioSink::Ending ending;
    for (;;) {
      sink_->play_tick(sounding);
      lock.lock();
      if (cut_ || shutting_down_) {
        ending = AudioSink::Ending::Cut;
        break;
      }
      const std::optional<int> next = schedule_.step();
      changed_.notify_all();
      if (!next) {
        ending = AudioSink::Ending::PlayOut;
        break;
      }
      sounding = *next;
      lock.unlock();
    }
    lock.unlock();
    sink_->end(ending);
    lock.lock();
  }
}

}  // namespace trombal
