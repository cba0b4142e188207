#pragma once
// Why a file could not be opened or read whole: the error of files/
// (host_file.h, bounded_text.h), which each caller words in its own
// language from fault() and error_number().

#include <stdexcept>

namespace trombal {

enum class FileFault {
  cannot_open,  // the open (or the look at the open file) failed: error_number() says why
  folder,       // a folder, never read as a file
  not_regular,  // a FIFO, a device or a socket, where only a regular file was asked
  cannot_read,  // a read failed: error_number() says why
  too_large,    // beyond largest_text_file
  long_line,    // a line beyond longest_line
};

class FileError : public std::runtime_error {
 public:
  // `err`: the errno of cannot_open and cannot_read.
  FileError(FileFault fault, int err = 0);
  FileFault fault() const { return fault_; }
  int error_number() const { return err_; }

 private:
  FileFault fault_;
  int err_;
};

}  // namespace trombal
