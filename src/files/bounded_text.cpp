#include "files/bounded_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "encoding/charset_conversion.h"
#include "files/file_error.h"

namespace trombal {

std::string read_bounded_text(const HostFile& file) {
  struct stat info {};
  const std::size_t said = ::fstat(file.fd(), &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  if (said > largest_text_file) throw FileError(FileFault::too_large);
  // Read to the end, not to the size the file says it has: a file of the
  // system (/proc) says 0 and still holds text. The bound holds either way.
  std::string bytes(std::max<std::size_t>(said + 1, 4096), '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > largest_text_file) throw FileError(FileFault::too_large);
      bytes.resize(std::min(bytes.size() * 2, largest_text_file + 1));
    }
    const ssize_t got = ::read(file.fd(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(FileFault::cannot_read, errno);
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  // A line's bytes before its LF, a CR included.
  const std::string_view text(bytes);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end - start > longest_line) throw FileError(FileFault::long_line);
    start = end + 1;
  }
  return bytes;
}

std::string read_text_file(const std::string& path) { return read_bounded_text(open_for_reading(path, true)); }

std::string read_text_file_in(const std::string& path, const std::string& charset) {
  std::string text = read_text_file(path);
  if (charset.empty()) return text;
  return converted_to_utf8(text, charset, largest_text_file);
}

}  // namespace trombal
