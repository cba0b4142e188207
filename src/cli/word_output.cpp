#include "cli/word_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "cli/failure.h"

namespace trombal::cli {
namespace {

// Writes all of `bytes` to `fd`, with WordOutput's failures.
void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EPIPE) throw ReaderGone{};
    if (written <= 0)
      throw CommandFailure{1, std::string("erreur d'écriture sur la sortie standard : ") +
                                  std::strerror(written < 0 ? errno : EIO)};
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

WordOutput::WordOutput(int fd, std::size_t capacity)
    : fd_(fd),
      buffer_(std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(capacity, 1))),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

void WordOutput::grow_to(std::size_t size) {
  flush();
  if (size > capacity_) {
    buffer_ = std::make_unique_for_overwrite<char[]>(size);
    capacity_ = size;
  }
}

void WordOutput::flush() {
  const std::string_view bytes(buffer_.get(), used_);
  used_ = 0;
  write_all(fd_, bytes);
}

void write_text(int fd, std::string_view text) { write_all(fd, text); }

}  // namespace trombal::cli
