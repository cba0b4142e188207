#include "speech/library_quieted.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace trombal::speech {
namespace {

// One lock for the process's descriptor 2 and environment, as they are
// the process's.
std::mutex& process_lock() {
  static std::mutex lock;
  return lock;
}

// PulseAudio's variable naming the server a client connects to; a path
// that is never a socket, so the connection fails at once, with no
// attempt to start a server and no runtime folder made.
constexpr const char* server_variable = "PULSE_SERVER";
constexpr const char* no_server = "unix:/dev/null";

}  // namespace

LibraryQuieted::LibraryQuieted() : lock_(process_lock()) {
  saved_error_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);  // -1 when 2 was closed
  // A file in memory alone, which only its size is asked of.
  const int nowhere = memfd_create("espeak-ng-lines", MFD_CLOEXEC);
  if (nowhere < 0) {  // then the library's lines stay on standard error
    if (saved_error_ >= 0) close(saved_error_);
    return;
  }
  // With 2 closed, the file took its place already.
  if (nowhere != STDERR_FILENO) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  error_hushed_ = true;
}

std::size_t LibraryQuieted::bytes_written() const {
  struct stat status {};
  if (!error_hushed_ || fstat(STDERR_FILENO, &status) != 0) return 0;
  return static_cast<std::size_t>(status.st_size);
}

void LibraryQuieted::keep_sound_server_away() {
  if (server_moved_) return;
  if (const char* server = std::getenv(server_variable)) saved_server_ = server;
  server_moved_ = setenv(server_variable, no_server, 1) == 0;
}

LibraryQuieted::~LibraryQuieted() {
  if (server_moved_) {
    if (saved_server_) {
      setenv(server_variable, saved_server_->c_str(), 1);
    } else {
      unsetenv(server_variable);
    }
  }
  if (!error_hushed_) return;
  if (saved_error_ >= 0) {
    dup2(saved_error_, STDERR_FILENO);
    close(saved_error_);
  } else {
    close(STDERR_FILENO);
  }
}

}  // namespace trombal::speech
