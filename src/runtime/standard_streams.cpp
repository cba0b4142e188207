#include "runtime/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

namespace trombal {

void open_missing_standard_streams() noexcept {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    // The lowest free number is fd itself, the ones below being open.
    const int null = open("/dev/null", O_RDONLY);
    if (null != -1 && null != fd) close(null);
  }
}

bool is_console() { return isatty(STDIN_FILENO) && output_is_terminal(); }

bool output_is_terminal() { return isatty(STDOUT_FILENO) != 0; }

bool error_is_terminal() { return isatty(STDERR_FILENO) != 0; }

}  // namespace trombal
