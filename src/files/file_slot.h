#pragma once
// One open file slot and its byte-level transfers: blocks read into the
// buffer with the Ctrl+Z rule, bytes put into the buffer, and flushing.

#include <sys/types.h>

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace trombal {

enum class SlotMode { Input, Output, Append };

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
// pending. Returns 0, or the error number of the failure (61 for a short
// write); the caller frees the slot before raising it.
int flush(FileSlot& slot);

}  // namespace trombal
