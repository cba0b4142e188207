#pragma once
// The one way a host file is opened: never waiting for the other end of a
// FIFO, and, for reading, with the checks made on the open file itself, so
// that what is read is what was checked.

#include <sys/types.h>

#include <string>

namespace trombal {

// A descriptor that closes itself.
class HostFile {
 public:
  explicit HostFile(int fd = -1) : fd_(fd) {}
  ~HostFile();
  HostFile(HostFile&& other) noexcept : fd_(other.release()) {}
  HostFile& operator=(HostFile&& other) noexcept;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  int fd() const { return fd_; }
  // Hands the descriptor over: the caller closes it from then on.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// open(2) with O_CLOEXEC and O_NONBLOCK, the latter cleared once open: the
// opening of a FIFO never waits for a writer, and reads and writes then
// block as usual. An opening that hangs all the same (a hung network mount)
// is given up for a stop signal (HangUp). -1 and errno on failure.
int open_host(const std::string& path, int flags, mode_t permissions = 0);

// Opens `path` for reading. A folder is refused, and with `regular_only`
// anything but a regular file (reading a FIFO or a device could wait or
// grow without end). Throws FileError: cannot_open, folder, not_regular.
HostFile open_for_reading(const std::string& path, bool regular_only);

}  // namespace trombal
