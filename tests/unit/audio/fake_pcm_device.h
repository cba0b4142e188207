#pragma once
// A sound device that a test holds: it logs what it is asked, may be absent,
// may take samples at their rate as a sound card does, and may stall inside
// a call, as ALSA's file plugin does over a FIFO, until the test releases it.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "audio/pcm_device.h"

namespace trombal::testing {

using Samples = std::vector<std::int16_t>;

// What the fake device was asked, and how it behaves.
struct DeviceLog {
  enum class Stall { None, InOpen, InWrite };

  bool present = true;
  bool paced = false;  // takes samples as a sound card does, at their rate
  Stall stall = Stall::None;

  // The samples written after each open, with the rate it was opened at.
  struct Stream {
    int rate;
    Samples samples;
  };
  std::vector<Stream> streams() {
    std::lock_guard lock(mutex);
    return streams_;
  }
  int opens() {
    std::lock_guard lock(mutex);
    return opens_;
  }
  // Lets a stalled call return, so that a writer left behind can end.
  void release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Stream> streams_;
  int opens_ = 0;
  bool released = false;
};

class FakeDevice : public PcmDevice {
 public:
  explicit FakeDevice(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}

  bool open(int rate) override {
    std::unique_lock lock(log_->mutex);
    ++log_->opens_;
    if (log_->stall == DeviceLog::Stall::InOpen) log_->changed.wait(lock, [&] { return log_->released; });
    if (!log_->present) return false;
    log_->streams_.push_back({rate, {}});
    rate_ = rate;
    return true;
  }

  long write(std::span<const std::int16_t> samples, std::chrono::milliseconds limit) override {
    std::size_t count = samples.size();
    if (log_->paced) {
      const auto slice = std::min<std::chrono::milliseconds>(limit, std::chrono::milliseconds(5));
      std::this_thread::sleep_for(slice);
      count = std::min(count, static_cast<std::size_t>(rate_ * slice.count() / 1000));
    }
    std::unique_lock lock(log_->mutex);
    if (log_->stall == DeviceLog::Stall::InWrite) log_->changed.wait(lock, [&] { return log_->released; });
    Samples& to = log_->streams_.back().samples;
    to.insert(to.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<long>(count);
  }

  void drain(std::chrono::milliseconds) override {}
  void drop() override {}

 private:
  std::shared_ptr<DeviceLog> log_;
  int rate_ = 0;
};

}  // namespace trombal::testing
