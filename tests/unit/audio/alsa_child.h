#pragma once
// What the tests of the sound path through ALSA itself share: a child
// process whose ALSA configuration is replaced by the test's own, the
// test's folder and configuration files, and the samples read back from the
// file plugin's output. The child keeps the changed environment and ALSA's
// cached configuration away from the other tests.

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.h"
#include "support/paced_wav_fifo.h"

namespace trombal::alsa_testing {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using Frames = std::vector<std::int16_t>;
using trombal::testing::little_endian_at;

// The exit status of a child in which the file plugin would not open: skip.
inline constexpr int kNoDevice = 10;

inline void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

inline bool default_device_opens() {
  snd_lib_error_set_handler(quiet_alsa);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  snd_pcm_close(pcm);
  return true;
}

// Waits up to `limit` for a byte on `fd`.
inline bool read_byte(int fd, char& byte, std::chrono::milliseconds limit) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, static_cast<int>(limit.count())) == 1 && read(fd, &byte, 1) == 1;
}

// Without a signal if the other end is gone.
inline bool write_byte(int fd, char byte) { return send(fd, &byte, 1, MSG_NOSIGNAL) == 1; }

// A child that runs `body` with ALSA configured by `config` alone. The body
// gets a socket to the test and returns a ChildStatus.
class Child {
 public:
  Child(const fs::path& config, std::function<int(int test)> body) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ends[0]);
      // Read afresh by the child's first open: ALSA reloads its configuration
      // when this list of files changes.
      setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
      _exit(default_device_opens() ? body(ends[1]) : kNoDevice);
    }
    close(ends[1]);
    socket_ = ends[0];
  }

  ~Child() {
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (socket_ >= 0) close(socket_);
  }

  bool started() const { return pid_ > 0; }
  int socket() const { return socket_; }

  // The child's exit status, or -1 if it is still running after `limit`.
  int finish(std::chrono::seconds limit = 10s) {
    const auto deadline = Clock::now() + limit;
    while (status_ < 0 && Clock::now() < deadline) {
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
      } else {
        std::this_thread::sleep_for(5ms);
      }
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int socket_ = -1;
  int status_ = -1;
};

// ---- the test's files -----------------------------------------------------

class AlsaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "trombal-alsa-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // An ALSA configuration whose default device writes to `output`.
  fs::path config_for(const fs::path& output, const char* format) {
    const fs::path config = dir_ / "asound.conf";
    std::ofstream(config) << "pcm.!default { type file; slave.pcm { type null }; file \""
                          << output.string() << "\"; format \"" << format << "\" }\n";
    return config;
  }

  fs::path dir_;
};

struct WavFile {
  bool header_ok = false;
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0, data_length = 0;
  Frames frames;
};

// The plugin writes the canonical 44-byte header and fills in the lengths
// when playback drains.
inline WavFile read_wav(const fs::path& path) {
  const std::string bytes = trombal::testing::read_bytes(path);
  WavFile wav;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
      bytes.compare(8, 8, "WAVEfmt ") != 0 || bytes.compare(36, 4, "data") != 0) {
    return wav;
  }
  wav.header_ok = true;
  wav.format = little_endian_at<std::uint16_t>(bytes, 20);
  wav.channels = little_endian_at<std::uint16_t>(bytes, 22);
  wav.rate = little_endian_at<std::uint32_t>(bytes, 24);
  wav.bits = little_endian_at<std::uint16_t>(bytes, 34);
  wav.data_length = little_endian_at<std::uint32_t>(bytes, 40);
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    wav.frames.push_back(little_endian_at<std::int16_t>(bytes, at));
  }
  return wav;
}

// Reads what is there within `limit`; false at the end of the stream.
inline bool read_some(int fd, Frames& frames, std::chrono::milliseconds limit) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(limit.count())) != 1) return false;
  std::int16_t buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got <= 0) return false;
  frames.insert(frames.end(), buffer, buffer + got / 2);  // the pipe keeps frames whole
  return true;
}

}  // namespace trombal::alsa_testing
