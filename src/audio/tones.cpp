#include "audio/tones.h"

#include <algorithm>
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

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kLongest = 65535;
constexpr auto kStopCheck = 20ms;         // how often a wait looks for a stop signal
constexpr auto kThreadEndLimit = 100ms;   // how long the end waits for playback

bool frequency_allowed(int frequency) {
  return frequency == 0 || (frequency >= 37 && frequency <= 32767);
}

}  // namespace

struct ToneQueue::State {
  std::chrono::milliseconds stall_limit;
  std::mutex mutex;
  std::condition_variable changed;  // the schedule moved, a stop was asked, a thread ended
  ToneSchedule schedule;
  bool cut = false;  // stop_tones since playback last started
  bool shutting_down = false;
  // The playback thread that plays the schedule; an older one, left in a
  // stalled sink call, sees that it is no longer wanted and ends.
  int generation = 0;
  std::optional<Clock::time_point> call_started;  // the current thread is in a sink call since
  bool thread_done = false;                       // the current thread has ended
  std::thread thread;

  bool stalled() const { return call_started && Clock::now() - *call_started > stall_limit; }

  // Starts a playback thread on `sink`; the one before, if any, is left.
  void start_playback(const std::shared_ptr<State>& self, std::unique_ptr<AudioSink> sink) {
    if (thread.joinable()) thread.detach();
    const int mine = ++generation;
    call_started.reset();
    thread_done = false;
    // std::function needs a copyable body: the sink goes in a shared_ptr.
    std::shared_ptr<AudioSink> owned(std::move(sink));
    // It takes no signal, so that a hang-up or TERM interrupts the main flow.
    thread = start_thread_without_signals([self, owned, mine] { self->playback(*owned, mine); });
  }

  void playback(AudioSink& sink, int mine);
};

// Sleeps until a tone is queued, then plays until the queue runs dry or a stop
// cuts it off, and releases the device in between. Each sink call is made
// without the lock, its start noted so that a waiter can tell a stall.
void ToneQueue::State::playback(AudioSink& sink, int mine) {
  std::unique_lock lock(mutex);
  const auto wanted = [&] { return generation == mine && !shutting_down; };
  const auto call = [&](auto&& sink_call) {
    if (generation == mine) call_started = Clock::now();
    lock.unlock();
    sink_call();
    lock.lock();
    if (generation == mine) call_started.reset();
  };

  while (wanted()) {
    changed.wait(lock, [&] { return !wanted() || schedule.has_waiting(); });
    if (!wanted()) break;
    cut = false;
    call([&] { sink.begin(); });
    // The first tone starts on the next tick, as a periodic timer would
    // start it: one tick of silence leads in.
    int sounding = 0;
    AudioSink::Ending ending = AudioSink::Ending::Cut;
    while (wanted()) {
      call([&] { sink.play_tick(sounding); });
      if (!wanted() || cut) break;
      const std::optional<int> next = schedule.step();
      changed.notify_all();
      if (!next) {
        ending = AudioSink::Ending::PlayOut;
        break;
      }
      sounding = *next;
    }
    call([&] { sink.end(ending); });
  }
  if (generation == mine) {
    thread_done = true;
    changed.notify_all();
  }
}

ToneQueue::ToneQueue(std::unique_ptr<AudioSink> sink, std::chrono::milliseconds stall_limit)
    : state_(std::make_shared<State>()) {
  state_->stall_limit = stall_limit;
  std::lock_guard lock(state_->mutex);
  state_->start_playback(state_, std::move(sink));
}

ToneQueue::~ToneQueue() {
  std::unique_lock lock(state_->mutex);
  state_->shutting_down = true;
  state_->schedule.clear();
  state_->changed.notify_all();
  const bool done = state_->changed.wait_for(lock, kThreadEndLimit, [&] { return state_->thread_done; });
  lock.unlock();
  if (done) {
    state_->thread.join();
  } else {
    state_->thread.detach();  // stuck in the sink: it ends by itself if the call returns
  }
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
    if (state.stalled()) state.start_playback(state_, make_silent_audio_sink());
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
