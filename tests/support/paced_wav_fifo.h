#pragma once
// A FIFO that ALSA's file plugin writes its WAV stream into, read back at
// the stream's own byte rate, as a sound card would play it. The pipe is
// made small, so that the writer waits for the reader: a word cut short
// then ends the stream early, where a plain file, taking the samples as
// fast as they come, holds the whole word however soon it was cut.
//
//   PacedWavFifo fifo(dir / "device");   // the plugin's `file`
//   std::string stream;
//   fifo.read_paced(stream, 44 + 22050, 5s);  // the header and 0.5 s

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace trombal::testing {

inline constexpr std::size_t kWavHeaderSize = 44;  // the plugin's canonical header

// A little-endian number at byte `at` of `bytes`.
template <typename T>
T little_endian_at(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return static_cast<T>(value);
}

// The bytes a second of `stream` holds, after its header; 16-bit mono at
// 22050 Hz while the header has not come or is not a WAV header.
std::size_t wav_byte_rate(const std::string& stream);

// The seconds of sound `stream` holds after its header.
double wav_seconds(const std::string& stream);

class PacedWavFifo {
 public:
  // Makes the FIFO at `path` and opens its reading end without waiting for
  // a writer; throws std::runtime_error when it cannot.
  explicit PacedWavFifo(std::filesystem::path path);
  ~PacedWavFifo();
  PacedWavFifo(const PacedWavFifo&) = delete;
  PacedWavFifo& operator=(const PacedWavFifo&) = delete;

  const std::filesystem::path& path() const { return path_; }

  enum class Stop { Enough, Ended, Quiet };
  // Appends what comes to `stream` until it holds `bytes` (Enough), the
  // writer closes the FIFO (Ended; again at once until another writer
  // opens it), or nothing comes for `quiet` (Quiet). The header is taken at once, the
  // rest no faster than the stream's byte rate, counted from the first
  // byte that comes in this call.
  Stop read_paced(std::string& stream, std::size_t bytes, std::chrono::milliseconds quiet);

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace trombal::testing
