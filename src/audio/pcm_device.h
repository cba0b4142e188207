#pragma once
// The sound device as the writer of a SoundDevice sees it: mono signed
// 16-bit samples at a rate chosen on opening. Every call returns within a
// bounded time on a well-behaved device; a device that stalls inside a call
// anyway (ALSA's file plugin over a FIFO nobody reads) is left to its
// thread, which nothing waits for (audio/sound_device.h).

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

namespace trombal {

class PcmDevice {
 public:
  // Closes the device if it is open, silencing what it still holds.
  virtual ~PcmDevice() = default;

  // Opens the device for `rate` Hz; false when there is none.
  virtual bool open(int rate) = 0;

  // Writes as much of `samples` as the device takes within `limit`: the
  // count written, or -1 when the device failed (it is closed then).
  virtual long write(std::span<const std::int16_t> samples, std::chrono::milliseconds limit) = 0;

  // Lets what was written play out, within `limit` (what is left then is
  // dropped), and closes the device.
  virtual void drain(std::chrono::milliseconds limit) = 0;

  // Silences the device at once and closes it.
  virtual void drop() = 0;
};

// ALSA's "default" device, or null when the program is built without ALSA.
std::unique_ptr<PcmDevice> make_alsa_device();

}  // namespace trombal
