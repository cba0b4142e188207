// Opening, writing and closing file slots.

#include "files/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "files/file_names.h"
#include "files/host_errors.h"
#include "files/host_file.h"
#include "runtime/run_time_error.h"

namespace trombal {
namespace {

constexpr int default_buffer_size = 512;
constexpr int longest_record = 32767;

// The mode letter, or nothing for a refused one. Random access and binary
// files have no use here and are refused like an unknown letter.
bool mode_of(std::string_view text, SlotMode& mode) {
  if (text.empty()) return false;
  switch (text.front()) {
    case 'I': case 'i': mode = SlotMode::Input; return true;
    case 'O': case 'o': mode = SlotMode::Output; return true;
    case 'A': case 'a': mode = SlotMode::Append; return true;
    default: return false;
  }
}

bool directory_missing(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // A relative path of one component (a file named on the command line)
  // lies in the working directory.
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  return stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

// `installed_copy`, when not empty, is read instead of a missing `path`; if
// it is missing too, the error is that of `path`.
int open_for_input(const std::string& path, const std::string& installed_copy,
                   std::source_location caller) {
  int fd = open_host(path, O_RDONLY);
  if (fd < 0) {
    int err = errno;
    bool no_directory = err == ENOENT && directory_missing(path);
    if (err == ENOENT && !installed_copy.empty()) {
      fd = open_host(installed_copy, O_RDONLY);
      if (fd < 0 && errno != ENOENT) {
        err = errno;
        no_directory = false;
      }
    }
    if (fd < 0) raise_error(open_error(err, false, no_directory), caller);
  }
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    raise_error(error_number::access_error, caller);
  }
  return fd;
}

// An existing file is opened without cutting it: it keeps its contents
// until the first flush. A missing one is created empty (0666 less umask).
int open_for_output(const std::string& path, bool append, std::source_location caller) {
  const int flags = O_WRONLY | (append ? O_APPEND : 0);
  int fd = open_host(path, flags);
  if (fd >= 0) return fd;
  const int err = errno;
  const bool no_directory = err == ENOENT && directory_missing(path);
  if (err != ENOENT || no_directory) raise_error(open_error(err, true, no_directory), caller);
  fd = open_host(path, flags | O_CREAT, 0666);
  if (fd < 0) raise_error(create_error(errno), caller);
  return fd;
}

bool numbered_slot(int slot) { return slot >= 1 && slot <= 255; }

}  // namespace

FileSlots::~FileSlots() {
  while (!slots_.empty()) shut(slots_.begin()->first);
}

void FileSlots::open_file(std::string_view mode, int slot, std::string_view name,
                          int record_length, std::source_location caller) {
  // Slot 0 is refused here like any number outside 1-255: it is only ever
  // the loader's.
  open_slot(mode, slot, name, record_length, numbered_slot(slot), false, caller);
}

void FileSlots::open_program_file(int slot, std::string_view name, std::source_location caller) {
  open_slot("I", slot, name, -1, numbered_slot(slot), true, caller);
}

void FileSlots::open_private_slot(std::string_view name, std::source_location caller) {
  open_slot("I", private_slot, name, -1, true, true, caller);
}

void FileSlots::open_host_input(int slot, const std::string& path, std::source_location caller) {
  if (!numbered_slot(slot)) raise_error(error_number::bad_name_or_number, caller);
  if (is_open(slot)) raise_error(error_number::already_open, caller);
  if (path.empty()) raise_error(error_number::bad_name_or_number, caller);
  add_slot(slot, SlotMode::Input, open_for_input(path, "", caller), -1, path, caller);
}

void FileSlots::adopt_input(int slot, int fd, std::string name, std::source_location caller) {
  if (!numbered_slot(slot) || is_open(slot)) {
    close(fd);
    raise_error(numbered_slot(slot) ? error_number::already_open : error_number::bad_name_or_number,
                caller);
  }
  add_slot(slot, SlotMode::Input, fd, -1, std::move(name), caller);
}

void FileSlots::open_slot(std::string_view mode_text, int slot, std::string_view name,
                          int record_length, bool slot_allowed, bool program_file,
                          std::source_location caller) {
  using namespace error_number;
  SlotMode mode;
  if (!mode_of(mode_text, mode)) raise_error(bad_mode, caller);
  if (name.empty()) raise_error(bad_name_or_number, caller);
  const ParsedName parsed = parse_name(name, caller);
  if (!slot_allowed) raise_error(bad_name_or_number, caller);
  if (is_open(slot)) raise_error(already_open, caller);
  if (record_length != -1 && (record_length < 1 || record_length > longest_record))
    raise_error(illegal_function_call, caller);

  const bool output = mode != SlotMode::Input;
  const std::string path = host_path(parsed);
  if (output) {
    // The same file under another spelling (letter case, "..", a link) is
    // caught through the host's identity of the file.
    struct stat existing;
    const bool exists = stat(path.c_str(), &existing) == 0;
    for (const auto& [number, open] : slots_) {
      if (open->name == parsed.normalised ||
          (exists && open->device == existing.st_dev && open->inode == existing.st_ino))
        raise_error(already_open, caller);
    }
  }

  const std::string installed_copy =
      program_file && !installed_data_.empty() ? installed_data_ + "/" + std::string(name) : "";
  const int fd = output ? open_for_output(path, mode == SlotMode::Append, caller)
                        : open_for_input(path, installed_copy, caller);
  add_slot(slot, mode, fd, record_length, parsed.normalised, caller);
}

void FileSlots::add_slot(int slot, SlotMode mode, int fd, int record_length, std::string name,
                         std::source_location caller) {
  try {
    auto record = std::make_unique<FileSlot>();
    record->number = slot;
    record->mode = mode;
    record->handle = fd;
    record->truncate_pending = mode == SlotMode::Output;
    record->host_write = host_write_;
    record->buffer_size = record_length == -1 ? default_buffer_size : record_length;
    record->buffer.resize(static_cast<std::size_t>(record->buffer_size));
    record->name = std::move(name);
    struct stat info;
    if (fstat(fd, &info) == 0) {
      record->device = info.st_dev;
      record->inode = info.st_ino;
      record->regular_file = S_ISREG(info.st_mode);
      // What an appended file holds already is its own: a failure takes
      // back no more than the lines added to it.
      if (mode == SlotMode::Append) record->written_end = record->whole_lines_end = info.st_size;
    }
    slots_.emplace(slot, std::move(record));
  } catch (const std::bad_alloc&) {
    close(fd);
    raise_error(error_number::out_of_memory, caller);
  }
}

FileSlot& FileSlots::open_slot_or_raise(int slot, std::source_location caller) {
  const auto found = numbered_slot(slot) ? slots_.find(slot) : slots_.end();
  if (found == slots_.end()) raise_error(error_number::bad_name_or_number, caller);
  return *found->second;
}

void FileSlots::write_line(int slot, std::string_view text, std::source_location caller) {
  FileSlot& file = open_slot_or_raise(slot, caller);
  if (!file.is_output()) raise_error(error_number::bad_mode, caller);
  const auto put = [&](std::uint8_t byte) {
    if (file.position == file.buffer_size) {
      if (const int error = flush(file)) {
        release(slot);
        raise_error(error, caller);
      }
    }
    file.buffer[static_cast<std::size_t>(file.position++)] = byte;
  };
  for (char c : text) put(static_cast<std::uint8_t>(c));
  put('\r');
  put('\n');
}

std::size_t FileSlots::read_direct(std::span<std::uint8_t> into) {
  const auto found = slots_.find(private_slot);
  if (found == slots_.end()) return 0;
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got = read_some(*found->second, into.data() + done, into.size() - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

int FileSlots::release(int slot) {
  const auto found = slots_.find(slot);
  const int fd = found->second->handle;
  slots_.erase(found);
  // Linux frees the descriptor even when close reports EINTR.
  if (close(fd) != 0 && errno != EINTR) return transfer_error(errno);
  return 0;
}

int FileSlots::shut(int slot) {
  FileSlot& file = *slots_.at(slot);
  // A failed flush still frees the slot: what could not be written is lost
  // either way, and program exit must not meet the same failure again.
  const int flushed = file.is_output() ? flush(file) : 0;
  const int closed = release(slot);
  return flushed ? flushed : closed;
}

void FileSlots::close_file(int slot, std::source_location caller) {
  if (!is_open(slot)) return;
  if (const int error = shut(slot)) raise_error(error, caller);
}

void FileSlots::close_all(std::source_location caller) {
  int first_error = 0;
  while (!slots_.empty()) {
    const int error = shut(slots_.begin()->first);
    if (!first_error) first_error = error;
  }
  if (first_error) raise_error(first_error, caller);
}

}  // namespace trombal
