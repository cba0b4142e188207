// Block transfers of one slot.

#include "files/file_slot.h"

#include <unistd.h>

#include <cerrno>

#include "files/host_errors.h"
#include "runtime/run_time_error.h"

namespace trombal {
namespace {

constexpr std::uint8_t ctrl_z = 0x1A;

}  // namespace

int read_byte(FileSlot& slot, std::source_location caller) {
  if (!slot.data_available) return end_of_data;
  if (slot.position == slot.valid_count) {
    ssize_t got;
    do {
      got = read(slot.handle, slot.buffer.data(), slot.buffer.size());
    } while (got < 0 && errno == EINTR);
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
  }
  std::size_t done = 0;
  const auto waiting = static_cast<std::size_t>(slot.position);
  while (done < waiting) {
    const ssize_t put = write(slot.handle, slot.buffer.data() + done, waiting - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return transfer_error(errno);
    if (put == 0) return error_number::disk_full;
    // A short write goes on with the rest: a full disk then answers ENOSPC
    // (61), while a pipe that took part of the block takes the rest too.
    done += static_cast<std::size_t>(put);
  }
  slot.position = 0;
  return 0;
}

}  // namespace trombal
