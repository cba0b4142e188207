#include "audio/sound_device.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/stop_signal.h"
#include "runtime/thread_without_signals.h"

namespace trombal {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

enum class Source { Tones, Speech };

// What one source sends in one go: a tone stream, or one word.
struct Segment {
  Source source;
  int rate;
  std::vector<std::int16_t> samples;
  std::size_t taken = 0;  // handed to the device so far
  bool complete;          // nothing more will be added
};

constexpr std::size_t kChunk = 1024;   // samples handed to the device at a go
constexpr auto kWriteLimit = 20ms;     // one write: a cut is seen this soon
constexpr auto kDrainLimit = 500ms;    // playing out a 30 ms buffer
constexpr int kProbeRate = 22050;      // any rate will do to see the device open
constexpr auto kStopCheck = 20ms;      // how often a wait looks for a stop signal
constexpr int kTonesLeadMs = 200;      // how far the tones may run ahead of the device
constexpr int kLongestSpeechSeconds = 120;

}  // namespace

struct SoundDevice::State {
  enum class Probe { Unasked, Asked, Present, Absent };

  Limits limits;
  std::unique_ptr<PcmDevice> device;  // the writer's alone once it has started

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Segment> queue;
  std::uint64_t cuts = 0;                         // each asks the writer to drop what it holds
  std::optional<Source> held;                     // whose samples the open device holds
  std::optional<Clock::time_point> call_started;  // the writer is in a device call since
  Probe probe = Probe::Unasked;
  bool writer_started = false;
  bool shutting_down = false;
  bool writer_done = false;
  std::thread writer;

  bool stalled() const { return call_started && Clock::now() - *call_started > limits.stall; }

  bool holds_speech() const {
    const auto speech = [](const Segment& s) { return s.source == Source::Speech; };
    return held == Source::Speech || std::any_of(queue.begin(), queue.end(), speech);
  }

  // Drops what `source` sent, and what the device holds of it.
  void cut(Source source) {
    std::erase_if(queue, [&](const Segment& s) { return s.source == source; });
    if (held == source) ++cuts;
    changed.notify_all();
  }

  void start_writer(const std::shared_ptr<State>& self) {
    if (writer_started) return;
    writer_started = true;
    writer = start_thread_without_signals([self] { self->write_out(); });
  }

  void write_out();
};

// The writer: opens the device for the first segment, hands it the samples
// as they come, plays it out and closes it once nothing waits. Each device
// call is made without the lock, its start noted so that the others can
// tell a stall.
void SoundDevice::State::write_out() {
  std::unique_lock lock(mutex);
  int open_rate = 0;  // 0: closed
  std::uint64_t cuts_seen = cuts;
  std::vector<std::int16_t> chunk;

  auto call = [&](auto&& device_call) {
    call_started = Clock::now();
    lock.unlock();
    device_call();
    lock.lock();
    call_started.reset();
  };
  auto close = [&](bool play_out) {
    if (open_rate == 0) return;
    call([&] { play_out ? device->drain(kDrainLimit) : device->drop(); });
    open_rate = 0;
    held.reset();
    changed.notify_all();
  };
  auto drop_everything = [&] {  // the device is not there, or went away
    open_rate = 0;
    held.reset();
    queue.clear();
    changed.notify_all();
  };

  for (;;) {
    changed.wait(lock, [&] {
      return shutting_down || cuts != cuts_seen || probe == Probe::Asked || !queue.empty();
    });
    if (shutting_down) break;
    if (cuts != cuts_seen) {
      cuts_seen = cuts;
      close(false);
      continue;
    }
    if (probe == Probe::Asked) {
      bool present = open_rate != 0;
      if (!present) call([&] {
          present = device->open(kProbeRate);
          if (present) device->drop();
        });
      if (probe == Probe::Asked) probe = present ? Probe::Present : Probe::Absent;
      changed.notify_all();
      continue;
    }

    if (queue.front().rate != open_rate) {
      const int rate = queue.front().rate;  // the queue may change while the device closes
      close(true);
      bool opened = false;
      call([&] { opened = device->open(rate); });
      if (opened) {
        open_rate = rate;
      } else {
        drop_everything();
      }
      continue;
    }
    Segment& front = queue.front();
    const std::size_t available = front.samples.size() - front.taken;
    if (available == 0) {
      if (!front.complete) {
        changed.wait_for(lock, 20ms);  // the next tick of the tones
        continue;
      }
      queue.pop_front();
      changed.notify_all();
      if (queue.empty() || queue.front().rate != open_rate) close(true);
      continue;
    }

    const std::size_t count = std::min(available, kChunk);
    const auto first = front.samples.begin() + static_cast<std::ptrdiff_t>(front.taken);
    chunk.assign(first, first + static_cast<std::ptrdiff_t>(count));
    front.taken += count;
    if (front.taken >= 16 * kChunk) {  // a long tone stream keeps only what is still to come
      const auto played = front.samples.begin() + static_cast<std::ptrdiff_t>(front.taken);
      front.samples.erase(front.samples.begin(), played);
      front.taken = 0;
    }
    held = front.source;
    std::size_t done = 0;
    while (done < chunk.size() && !shutting_down && cuts == cuts_seen) {
      long written = 0;
      call([&] { written = device->write(std::span(chunk).subspan(done), kWriteLimit); });
      if (written < 0) {
        drop_everything();
        break;
      }
      done += static_cast<std::size_t>(written);
    }
  }
  call([&] { device->drop(); });
  writer_done = true;
  changed.notify_all();
}

SoundDevice::SoundDevice(std::unique_ptr<PcmDevice> device) : SoundDevice(std::move(device), Limits{}) {}

SoundDevice::SoundDevice(std::unique_ptr<PcmDevice> device, Limits limits)
    : state_(std::make_shared<State>()) {
  state_->limits = limits;
  state_->device = std::move(device);
  if (!state_->device) state_->probe = State::Probe::Absent;
}

SoundDevice::~SoundDevice() {
  std::unique_lock lock(state_->mutex);
  state_->shutting_down = true;
  state_->changed.notify_all();
  if (!state_->writer_started) return;
  const bool done =
      state_->changed.wait_for(lock, state_->limits.writer_end, [&] { return state_->writer_done; });
  lock.unlock();
  // A writer still in a device call is left to it: it holds the state it
  // needs, and ends by itself if the call ever returns.
  if (done) {
    state_->writer.join();
  } else {
    state_->writer.detach();
  }
}

void SoundDevice::start_stream(int rate) {
  std::lock_guard lock(state_->mutex);
  state_->cut(Source::Speech);
  if (!state_->device) return;
  for (Segment& s : state_->queue) s.complete = true;
  state_->queue.push_back(Segment{Source::Tones, rate, {}, 0, false});
  state_->start_writer(state_);
  state_->changed.notify_all();
}

void SoundDevice::feed(std::span<const std::int16_t> samples) {
  std::lock_guard lock(state_->mutex);
  if (state_->stalled()) return;
  // Words said meanwhile wait behind the stream.
  const auto open_stream = std::find_if(state_->queue.begin(), state_->queue.end(), [](const Segment& s) {
    return s.source == Source::Tones && !s.complete;
  });
  if (open_stream == state_->queue.end()) return;  // dropped, the device being absent
  Segment& stream = *open_stream;
  const std::size_t lag = stream.samples.size() - stream.taken;
  if (lag > static_cast<std::size_t>(stream.rate) * kTonesLeadMs / 1000) return;
  stream.samples.insert(stream.samples.end(), samples.begin(), samples.end());
  state_->changed.notify_all();
}

void SoundDevice::end_stream(bool cut) {
  std::lock_guard lock(state_->mutex);
  if (cut) {
    state_->cut(Source::Tones);
    return;
  }
  for (Segment& s : state_->queue) s.complete = true;
  state_->changed.notify_all();
}

void SoundDevice::queue_sound(std::vector<std::int16_t> samples, int rate) {
  std::lock_guard lock(state_->mutex);
  if (samples.empty() || rate <= 0 || state_->probe == State::Probe::Absent || state_->stalled()) return;
  std::size_t waiting = 0;
  for (const Segment& s : state_->queue) {
    if (s.source == Source::Speech) waiting += s.samples.size() - s.taken;
  }
  if (waiting + samples.size() > static_cast<std::size_t>(rate) * kLongestSpeechSeconds) return;
  state_->queue.push_back(Segment{Source::Speech, rate, std::move(samples), 0, true});
  state_->start_writer(state_);
  state_->changed.notify_all();
}

void SoundDevice::cut_sounds() {
  std::lock_guard lock(state_->mutex);
  state_->cut(Source::Speech);
}

bool SoundDevice::wait_sounds_heard(Clock::time_point deadline) {
  std::unique_lock lock(state_->mutex);
  for (;;) {
    if (!state_->holds_speech()) return true;
    if (stop_signal_noted()) return false;
    if (state_->stalled()) {  // nothing more will be heard
      state_->cut(Source::Speech);
      return true;
    }
    const auto now = Clock::now();
    if (now >= deadline) return false;
    state_->changed.wait_for(lock, std::min<Clock::duration>(kStopCheck, deadline - now));
  }
}

bool SoundDevice::has_device(std::chrono::milliseconds limit) {
  std::unique_lock lock(state_->mutex);
  using Probe = State::Probe;
  if (state_->probe == Probe::Unasked) {
    if (state_->stalled()) {
      state_->probe = Probe::Absent;
    } else {
      state_->probe = Probe::Asked;
      state_->start_writer(state_);
      state_->changed.notify_all();
    }
  }
  state_->changed.wait_for(lock, limit, [&] { return state_->probe != Probe::Asked; });
  if (state_->probe == Probe::Asked) state_->probe = Probe::Absent;  // no answer in time is a no
  return state_->probe == Probe::Present;
}

std::shared_ptr<SoundDevice> make_default_sound_device() {
  return std::make_shared<SoundDevice>(make_alsa_device());
}

}  // namespace trombal
