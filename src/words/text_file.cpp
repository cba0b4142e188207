#include "words/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace trombal::words {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string read_text_file(const std::string& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is
  // checked on the open file, so that it cannot change in between.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    throw TextFileError(error == ENOENT ? TextFileFault::missing : TextFileFault::unreadable,
                        std::string("cannot be read: ") + std::strerror(error));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0)
    throw TextFileError(TextFileFault::unreadable, std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw TextFileError(TextFileFault::not_regular, "not a regular file");
  if (static_cast<std::size_t>(status.st_size) > largest_text_file)
    throw TextFileError(TextFileFault::too_large, "larger than 256 MB");
  // Read to the end, not to the size the file says it has: a file of the
  // system (/proc) says 0 and still holds text. The bound holds either way.
  std::string bytes(std::max<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, 4096), '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > largest_text_file) throw TextFileError(TextFileFault::too_large, "larger than 256 MB");
      bytes.resize(std::min(bytes.size() * 2, largest_text_file + 1));
    }
    const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw TextFileError(TextFileFault::unreadable, std::string("read failed: ") + std::strerror(errno));
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.size() > longest_line) throw TextFileError(TextFileFault::long_line, "a line is longer than 1 MB");
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace trombal::words
