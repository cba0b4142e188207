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
constexpr std::size_t kKeptPlayed = 16 * kChunk;  // a tone stream's played samples kept at most
constexpr auto kWriteLimit = 20ms;     // one write: a cut is seen this soon
constexpr auto kDrainLimit = 500ms;    // playing out a 30 ms buffer
constexpr int kProbeRate = 22050;      // any rate will do to see the device open
constexpr auto kStopCheck = 20ms;      // how often a wait looks for a stop signal
constexpr auto kFeedWait = 20ms;       // the tones feed every fast tick, under 2 ms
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

  // Starts the writer once; it holds `self` for as long as it lives.
  void start_writer(const std::shared_ptr<State>& self);

  struct Writer;
};

// The writer's side: what the open device holds, and the steps the writer
// takes. Each device call is made without the lock, its start noted so that
// the others can tell a stall.
struct SoundDevice::State::Writer {
  explicit Writer(State& state) : state(state), lock(state.mutex), cuts_seen(state.cuts) {}

  void run();

 private:
  template <typename DeviceCall>
  void call(DeviceCall&& device_call) {
    state.call_started = Clock::now();
    lock.unlock();
    device_call();
    lock.lock();
    state.call_started.reset();
  }

  void close(bool play_out);
  void drop_everything();
  void answer_probe();
  void open_for(int rate);
  void play_front();
  void take_chunk(Segment& segment);
  void write_chunk();
  void finish_front();

  State& state;
  std::unique_lock<std::mutex> lock;
  int open_rate = 0;  // 0: closed
  std::uint64_t cuts_seen;
  std::vector<std::int16_t> chunk;  // handed to the device, or being
};

// Opens the device for the first segment, hands it the samples as they
// come, plays it out and closes it once nothing waits; silences it at the
// end.
void SoundDevice::State::Writer::run() {
  for (;;) {
    state.changed.wait(lock, [&] {
      return state.shutting_down || state.cuts != cuts_seen || state.probe == Probe::Asked ||
             !state.queue.empty();
    });
    if (state.shutting_down) break;
    if (state.cuts != cuts_seen) {
      cuts_seen = state.cuts;
      close(false);
    } else if (state.probe == Probe::Asked) {
      answer_probe();
    } else if (state.queue.front().rate != open_rate) {
      open_for(state.queue.front().rate);
    } else {
      play_front();
    }
  }
  call([&] { state.device->drop(); });
  state.writer_done = true;
  state.changed.notify_all();
}

void SoundDevice::State::Writer::close(bool play_out) {
  if (open_rate == 0) return;
  call([&] { play_out ? state.device->drain(kDrainLimit) : state.device->drop(); });
  open_rate = 0;
  state.held.reset();
  state.changed.notify_all();
}

// The device is not there, or went away.
void SoundDevice::State::Writer::drop_everything() {
  open_rate = 0;
  state.held.reset();
  state.queue.clear();
  state.changed.notify_all();
}

// An open device is there; a closed one is opened to see.
void SoundDevice::State::Writer::answer_probe() {
  bool present = open_rate != 0;
  if (!present) call([&] {
      present = state.device->open(kProbeRate);
      if (present) state.device->drop();
    });
  // has_device may have given up meanwhile, and taken that for a no.
  if (state.probe == Probe::Asked) state.probe = present ? Probe::Present : Probe::Absent;
  state.changed.notify_all();
}

// Plays out what the device holds at another rate and opens it at `rate`,
// taken before the close since the queue may change meanwhile.
void SoundDevice::State::Writer::open_for(int rate) {
  close(true);
  bool opened = false;
  call([&] { opened = state.device->open(rate); });
  if (opened) {
    open_rate = rate;
  } else {
    drop_everything();
  }
}

// The next step of the segment the device is open for: its next chunk, a
// wait for the tones' next tick, or its end.
void SoundDevice::State::Writer::play_front() {
  Segment& front = state.queue.front();
  if (front.taken < front.samples.size()) {
    take_chunk(front);
    write_chunk();
  } else if (!front.complete) {
    state.changed.wait_for(lock, kFeedWait);
  } else {
    finish_front();
  }
}

void SoundDevice::State::Writer::take_chunk(Segment& segment) {
  const std::size_t count = std::min(segment.samples.size() - segment.taken, kChunk);
  const auto first = segment.samples.begin() + static_cast<std::ptrdiff_t>(segment.taken);
  chunk.assign(first, first + static_cast<std::ptrdiff_t>(count));
  segment.taken += count;
  if (segment.taken >= kKeptPlayed) {  // a long tone stream keeps only what is still to come
    segment.samples.erase(segment.samples.begin(),
                          segment.samples.begin() + static_cast<std::ptrdiff_t>(segment.taken));
    segment.taken = 0;
  }
  state.held = segment.source;
}

// Writes the chunk as far as the device takes it before a cut or the end.
void SoundDevice::State::Writer::write_chunk() {
  std::size_t done = 0;
  while (done < chunk.size() && !state.shutting_down && state.cuts == cuts_seen) {
    long written = 0;
    call([&] { written = state.device->write(std::span(chunk).subspan(done), kWriteLimit); });
    if (written < 0) {
      drop_everything();
      return;
    }
    done += static_cast<std::size_t>(written);
  }
}

// The segment is all written: it goes, and the device plays out unless the
// next segment follows at its rate.
void SoundDevice::State::Writer::finish_front() {
  state.queue.pop_front();
  state.changed.notify_all();
  if (state.queue.empty() || state.queue.front().rate != open_rate) close(true);
}

void SoundDevice::State::start_writer(const std::shared_ptr<State>& self) {
  if (writer_started) return;
  writer_started = true;
  writer = start_thread_without_signals([self] { Writer(*self).run(); });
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
