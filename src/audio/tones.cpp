#include "audio/tones.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "audio/tone_schedule.h"
#include "runtime/random.h"
#include "runtime/run_time_error.h"
#include "runtime/stop_signal.h"
#include "runtime/thread_without_signals.h"

namespace trombal {

namespace {

using namespace std::chrono_literals;

constexpr double kLongest = 65535;
constexpr auto kStopCheck = 20ms;  // how often a wait looks for a stop signal

bool frequency_allowed(int frequency) {
  return frequency == 0 || (frequency >= 37 && frequency <= 32767);
}

}  // namespace

struct ToneQueue::State {
  explicit State(std::unique_ptr<AudioSink> sink) : sink(std::move(sink)) {}

  std::unique_ptr<AudioSink> sink;  // the playback thread's alone
  std::mutex mutex;
  std::condition_variable changed;  // the schedule moved, or a stop was asked
  ToneSchedule schedule;
  bool cut = false;  // stop_tones since playback last started
  bool shutting_down = false;
  std::thread thread;

  void playback();
};

// Sleeps until a tone is queued, then plays until the queue runs dry or a stop
// cuts it off, and releases the device in between. Each sink call is made
// without the lock, so that play_tone and stop_tones never wait for a tick.
void ToneQueue::State::playback() {
  std::unique_lock lock(mutex);
  const auto unlocked = [&](auto&& sink_call) {
    lock.unlock();
    sink_call();
    lock.lock();
  };

  while (!shutting_down) {
    changed.wait(lock, [&] { return shutting_down || schedule.has_waiting(); });
    if (shutting_down) break;
    cut = false;
    unlocked([&] { sink->begin(); });
    // The first tone starts on the next tick, as a periodic timer would
    // start it: one tick of silence leads in.
    int sounding = 0;
    AudioSink::Ending ending = AudioSink::Ending::Cut;
    while (!shutting_down) {
      unlocked([&] { sink->play_tick(sounding); });
      if (shutting_down || cut) break;
      const std::optional<int> next = schedule.step();
      changed.notify_all();
      if (!next) {
        ending = AudioSink::Ending::PlayOut;
        break;
      }
      sounding = *next;
    }
    unlocked([&] { sink->end(ending); });
  }
}

ToneQueue::ToneQueue(std::unique_ptr<AudioSink> sink) : state_(std::make_unique<State>(std::move(sink))) {
  // It takes no signal, so that a hang-up or TERM interrupts the main flow.
  state_->thread = start_thread_without_signals([state = state_.get()] { state->playback(); });
}

// The playback thread is at most one tick from seeing the end.
ToneQueue::~ToneQueue() {
  {
    std::lock_guard lock(state_->mutex);
    state_->shutting_down = true;
    state_->schedule.clear();
  }
  state_->changed.notify_all();
  state_->thread.join();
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

  State& state = *state_;
  std::unique_lock lock(state.mutex);
  while (state.schedule.must_wait()) {
    stop_if_signalled();
    state.changed.wait_for(lock, kStopCheck);
  }
  if (!frequency_allowed(frequency)) raise_error(error_number::illegal_function_call, caller);
  const double ticks = std::min(count + std::floor(count / 2), kLongest);
  state.schedule.add(Tone{frequency, static_cast<int>(ticks)});
  lock.unlock();
  state.changed.notify_all();
}

void ToneQueue::stop_tones() {
  {
    std::lock_guard lock(state_->mutex);
    state_->schedule.clear();
    state_->cut = true;
  }
  state_->changed.notify_all();
}

}  // namespace trombal
