#pragma once
// One open file slot and its byte-level transfers: blocks read into the
// buffer with the Ctrl+Z rule, bytes put into the buffer, and flushing.
//
// Invariant: an output file that is regular ends on a whole line after
// every flush, failed or not; a block may end inside a line, so a line cut
// by a later failure is taken back.

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace trombal {

enum class SlotMode { Input, Output, Append };

// The host's write(2), or a test's stand-in for it.
using HostWrite = ssize_t (*)(int fd, const void* bytes, std::size_t size);

struct FileSlot {
  int number = 0;
  SlotMode mode = SlotMode::Input;
  int handle = -1;
  bool data_available = true;
  bool truncate_pending = false;
  int buffer_size = 512;
  int valid_count = 0;
  int position = 0;  // input: next byte to deliver; output: bytes waiting
  std::vector<std::uint8_t> buffer;
  std::string name;  // normalised, to recognise a second opening
  // The host file, to recognise it under another spelling (a link).
  dev_t device = 0;
  ino_t inode = 0;
  bool regular_file = true;
  // Output: where the file's bytes written so far end, and where the last
  // line end among them does (the length a failure cuts the file back to).
  off_t written_end = 0;
  off_t whole_lines_end = 0;
  HostWrite host_write = &::write;

  bool is_output() const { return mode != SlotMode::Input; }
};

// Marks "no byte": the end of data (physical end or a Ctrl+Z).
constexpr int end_of_data = -1;

// Reads up to `size` bytes of the slot's file, as read() does, waiting as
// long as the file keeps it waiting; a stop signal ends the wait and raises
// HangUp.
ssize_t read_some(const FileSlot& slot, std::uint8_t* into, std::size_t size);

// Delivers the next byte of an input slot, or end_of_data. A failing read
// gives error 75, or 70 for a lock.
int read_byte(FileSlot& slot, std::source_location caller);

// Steps back over the byte just delivered, so that it comes again.
inline void give_back(FileSlot& slot) { --slot.position; }

// Writes out what an output slot holds, cutting the file first when that is
// pending. Returns 0, or the error number of the failure (61 for a full
// disk); a regular file is then cut back to its last whole line, and the
// caller frees the slot before raising the error.
int flush(FileSlot& slot);

}  // namespace trombal
