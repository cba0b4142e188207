#pragma once
// An audio sink whose clock the test holds: each play_tick is logged and then
// waits until the test grants it, unless the sink runs freely.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/audio_sink.h"

namespace trombal::testing {

class SinkScript {
 public:
  // Lets `n` more ticks end.
  void grant(long n) {
    std::lock_guard lock(mutex_);
    granted_ += n;
    changed_.notify_all();
  }

  // Ticks end as soon as they start; a test ends with this so the queue's
  // destructor never waits on a tick that nobody grants.
  void run_freely() {
    std::lock_guard lock(mutex_);
    free_ = true;
    changed_.notify_all();
  }

  // Waits (up to a few seconds) until `n` ticks have started.
  bool wait_for_ticks(std::size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return ticks_.size() >= n; });
  }

  // Waits (up to a few seconds) until playback has ended `n` times.
  bool wait_for_endings(std::size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return endings_.size() >= n; });
  }

  std::vector<int> ticks() {
    std::lock_guard lock(mutex_);
    return ticks_;
  }
  std::vector<AudioSink::Ending> endings() {
    std::lock_guard lock(mutex_);
    return endings_;
  }
  int begins() {
    std::lock_guard lock(mutex_);
    return begins_;
  }

  std::chrono::milliseconds begin_delay{0};

 private:
  friend class ScriptedAudioSink;
  static constexpr std::chrono::seconds kPatience{5};

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> ticks_;
  std::vector<AudioSink::Ending> endings_;
  int begins_ = 0;
  long granted_ = 0;
  long ended_ticks_ = 0;
  bool free_ = false;
};

class ScriptedAudioSink : public AudioSink {
 public:
  explicit ScriptedAudioSink(std::shared_ptr<SinkScript> script) : script_(std::move(script)) {}

  void begin() override {
    std::this_thread::sleep_for(script_->begin_delay);  // a slow device
    std::lock_guard lock(script_->mutex_);
    ++script_->begins_;
    script_->changed_.notify_all();
  }

  void play_tick(int frequency) override {
    std::unique_lock lock(script_->mutex_);
    script_->ticks_.push_back(frequency);
    script_->changed_.notify_all();
    script_->changed_.wait(lock, [&] { return script_->free_ || script_->ended_ticks_ < script_->granted_; });
    ++script_->ended_ticks_;
  }

  void end(Ending ending) override {
    std::lock_guard lock(script_->mutex_);
    script_->endings_.push_back(ending);
    script_->changed_.notify_all();
  }

 private:
  std::shared_ptr<SinkScript> script_;
};

// Lets every tick run once the scope ends, so that a failed assertion never
// leaves a queue's destructor or a background call waiting for a grant.
struct RunFreelyOnExit {
  SinkScript& script;
  ~RunFreelyOnExit() { script.run_freely(); }
};

}  // namespace trombal::testing
