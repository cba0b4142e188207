#include "files/file_error.h"

#include <cstring>
#include <string>

namespace trombal {
namespace {

// In English, for the tools; the command line words its own.
std::string reason(FileFault fault, int err) {
  switch (fault) {
    case FileFault::cannot_open: return std::string("cannot be read: ") + std::strerror(err);
    case FileFault::folder:
    case FileFault::not_regular: return "not a regular file";
    case FileFault::cannot_read: return std::string("read failed: ") + std::strerror(err);
    case FileFault::too_large: return "larger than 256 MB";
    case FileFault::long_line: return "a line is longer than 1 MB";
  }
  return "cannot be read";
}

}  // namespace

FileError::FileError(FileFault fault, int err) : std::runtime_error(reason(fault, err)), fault_(fault), err_(err) {}

}  // namespace trombal
