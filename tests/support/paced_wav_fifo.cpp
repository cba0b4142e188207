#include "support/paced_wav_fifo.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <thread>

namespace trombal::testing {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t kDefaultByteRate = 2 * 22050;
constexpr int kPipeSize = 4096;  // the smallest the kernel gives: about 0.1 s of speech

}  // namespace

std::size_t wav_byte_rate(const std::string& stream) {
  if (stream.size() < kWavHeaderSize || stream.compare(0, 4, "RIFF") != 0) return kDefaultByteRate;
  const auto rate = little_endian_at<std::uint32_t>(stream, 28);
  return rate > 0 ? rate : kDefaultByteRate;
}

double wav_seconds(const std::string& stream) {
  if (stream.size() <= kWavHeaderSize) return 0;
  return static_cast<double>(stream.size() - kWavHeaderSize) / static_cast<double>(wav_byte_rate(stream));
}

PacedWavFifo::PacedWavFifo(std::filesystem::path path) : path_(std::move(path)) {
  if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path_.string());
  fd_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd_ < 0 || fcntl(fd_, F_SETPIPE_SZ, kPipeSize) < 0) {
    if (fd_ >= 0) close(fd_);
    throw std::runtime_error("open " + path_.string());
  }
}

PacedWavFifo::~PacedWavFifo() { close(fd_); }

PacedWavFifo::Stop PacedWavFifo::read_paced(std::string& stream, std::size_t bytes,
                                             std::chrono::milliseconds quiet) {
  const std::size_t from = std::max(stream.size(), kWavHeaderSize);
  std::optional<Clock::time_point> first_byte;
  while (stream.size() < bytes) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(quiet.count())) != 1) return Stop::Quiet;
    if (!first_byte) first_byte = Clock::now();
    const double seconds = std::chrono::duration<double>(Clock::now() - *first_byte).count();
    const auto paced = from + static_cast<std::size_t>(seconds * static_cast<double>(wav_byte_rate(stream)));
    const std::size_t allowed = std::min(bytes, std::max(paced, kWavHeaderSize));
    if (stream.size() >= allowed) {
      std::this_thread::sleep_for(2ms);
      continue;
    }
    char buffer[512];
    const ssize_t got = read(fd_, buffer, std::min(sizeof buffer, allowed - stream.size()));
    if (got < 0 && errno == EAGAIN) continue;
    if (got <= 0) return Stop::Ended;
    stream.append(buffer, static_cast<std::size_t>(got));
  }
  return Stop::Enough;
}

}  // namespace trombal::testing
