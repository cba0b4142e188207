#include "console/terminal/tty_write.h"

#include <unistd.h>

#include <cerrno>

namespace trombal {

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;  // a signal came first: try again
    if (n <= 0) return;                     // a dead terminal: nothing more to do
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace trombal
