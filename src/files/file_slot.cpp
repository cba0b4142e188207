// Block transfers of one slot.

#include "files/file_slot.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "files/host_errors.h"
#include "runtime/run_time_error.h"
#include "runtime/stop_signal.h"

namespace trombal {
namespace {

constexpr std::uint8_t ctrl_z = 0x1A;

// A FIFO or a device may keep a transfer waiting for ever. It waits in
// rounds of this length, so that a stop signal is seen within one even
// when it came just before the wait began.
constexpr int wait_round_ms = 1000;

// Waits until the slot's file is ready for `events`; false when a round
// ends first or a signal interrupts the wait. A regular file is always
// ready, which poll() would only confirm, so it is not asked. A file poll()
// cannot judge counts as ready, and the transfer tells what is wrong.
bool ready(const FileSlot& slot, short events, int timeout_ms) {
  if (slot.regular_file) return true;
  pollfd file{slot.handle, events, 0};
  const int count = poll(&file, 1, timeout_ms);
  return count > 0 || (count < 0 && errno != EINTR);
}

// Writes what fits of `size` bytes. After a stop signal nothing more is
// waited for: a file that cannot take the bytes at once gets no more, so
// that the program's way out cannot hang on it. Returns -1 with errno set
// on a failure, EINTR for that.
ssize_t write_some(const FileSlot& slot, const std::uint8_t* bytes, std::size_t size) {
  for (;;) {
    const bool stopping = stop_signal_noted();
    if (!ready(slot, POLLOUT, stopping ? 0 : wait_round_ms)) {
      if (!stopping) continue;
      errno = EINTR;
      return -1;
    }
    const ssize_t put = slot.host_write(slot.handle, bytes, size);
    if (put >= 0 || errno != EINTR || stopping) return put;
  }
}

// Notes `count` bytes of the buffer from `first` as written to the file.
void note_written(FileSlot& slot, std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < first + count; ++i) {
    ++slot.written_end;
    if (slot.buffer[i] == '\n') slot.whole_lines_end = slot.written_end;
  }
}

// Takes back the part of a line that a failed write left at the end of a
// regular file, so that the file ends on a whole line: a reader would
// take the fragment for a line of its own. A device or a pipe cannot take
// anything back.
int fail_writing(FileSlot& slot, int error) {
  if (slot.regular_file && slot.written_end != slot.whole_lines_end) {
    while (ftruncate(slot.handle, slot.whole_lines_end) != 0 && errno == EINTR) {
    }
    slot.written_end = slot.whole_lines_end;
  }
  return error;
}

}  // namespace

ssize_t read_some(const FileSlot& slot, std::uint8_t* into, std::size_t size) {
  for (;;) {
    stop_if_signalled();
    if (!ready(slot, POLLIN, wait_round_ms)) continue;
    const ssize_t got = read(slot.handle, into, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

int read_byte(FileSlot& slot, std::source_location caller) {
  if (!slot.data_available) return end_of_data;
  if (slot.position == slot.valid_count) {
    const ssize_t got = read_some(slot, slot.buffer.data(), slot.buffer.size());
    if (got < 0) raise_error(transfer_error(errno), caller);
    slot.valid_count = static_cast<int>(got);
    slot.position = 0;
    if (got == 0) {
      slot.data_available = false;
      return end_of_data;
    }
  }
  const std::uint8_t byte = slot.buffer[slot.position];
  if (byte == ctrl_z) {
    // It stays the next byte for good: nothing after it is ever delivered.
    slot.data_available = false;
    return end_of_data;
  }
  ++slot.position;
  return byte;
}

int flush(FileSlot& slot) {
  if (slot.truncate_pending) {
    slot.truncate_pending = false;
    // A device such as /dev/full cannot be cut, and need not be.
    if (slot.regular_file && ftruncate(slot.handle, 0) != 0) return transfer_error(errno);
    slot.written_end = slot.whole_lines_end = 0;
  }
  std::size_t done = 0;
  const auto waiting = static_cast<std::size_t>(slot.position);
  while (done < waiting) {
    const ssize_t put = write_some(slot, slot.buffer.data() + done, waiting - done);
    if (put < 0) return fail_writing(slot, transfer_error(errno));
    if (put == 0) return fail_writing(slot, error_number::disk_full);
    // A short write goes on with the rest: a full disk then answers ENOSPC
    // (61), while a pipe that took part of the block takes the rest too.
    note_written(slot, done, static_cast<std::size_t>(put));
    done += static_cast<std::size_t>(put);
  }
  slot.position = 0;
  return 0;
}

}  // namespace trombal
