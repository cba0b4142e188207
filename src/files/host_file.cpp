#include "files/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_error.h"
#include "runtime/stop_signal.h"

namespace trombal {

HostFile::~HostFile() {
  if (fd_ >= 0) ::close(fd_);
}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

int open_host(const std::string& path, int flags, mode_t permissions) {
  int fd;
  while ((fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, permissions)) < 0 && errno == EINTR)
    stop_if_signalled();
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

HostFile open_for_reading(const std::string& path, bool regular_only) {
  HostFile file(open_host(path, O_RDONLY | O_NOCTTY));
  if (file.fd() < 0) throw FileError(FileFault::cannot_open, errno);
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0) throw FileError(FileFault::cannot_open, errno);
  if (S_ISDIR(info.st_mode)) throw FileError(FileFault::folder, EISDIR);
  if (regular_only && !S_ISREG(info.st_mode)) throw FileError(FileFault::not_regular);
  return file;
}

}  // namespace trombal
