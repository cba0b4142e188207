#pragma once
// The file slots: numbered sequential text files read field by field and
// written line by line, each with a 512-byte buffer.
//
// Invariant: a slot number is in the table exactly while its file is open.
// Numbers 1-255 belong to the word game; 0 is the screen image loader's own.

#include <cstdint>
#include <map>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "files/file_slot.h"

namespace trombal {

class FileSlots {
 public:
  static constexpr int private_slot = 0;

  // `installed_data`: the installed program's data folder, where the
  // program's own files are read when the current folder lacks them; empty
  // for a program that is not installed. `host_write` writes every slot's
  // blocks: the host's write(2) but in tests.
  explicit FileSlots(std::string installed_data = {}, HostWrite host_write = &::write)
      : installed_data_(std::move(installed_data)), host_write_(host_write) {}
  FileSlots(const FileSlots&) = delete;
  FileSlots& operator=(const FileSlots&) = delete;
  // Writes out and closes what is still open, ignoring failures: an explicit
  // close_all is the way to hear of them.
  ~FileSlots();

  // Opens a file in a slot. Mode "I" input, "O" output (the file keeps its
  // old contents until the first block is written or it is closed), "A"
  // append; either case, first character only.
  void open_file(std::string_view mode, int slot, std::string_view name, int record_length = -1,
                 std::source_location caller = std::source_location::current());

  // Opens one of the program's own files (sons.dat) for input: the current
  // folder's copy, else the installed one. The installed copy is only read,
  // and the slot keeps the name of the current folder's file, so that a
  // best-words file of the same name is refused as it is beside a local
  // copy. Missing everywhere: the error of the current folder's file.
  void open_program_file(int slot, std::string_view name,
                         std::source_location caller = std::source_location::current());

  // Opens a host file named on the command line for input: its path is the
  // user's own, opened as it is, without the name rules; a failure to open
  // it is the error of that opening (53, 75, 76, ...).
  void open_host_input(int slot, const std::string& path,
                       std::source_location caller = std::source_location::current());

  // Makes `fd`, a host file open for reading, the input of a slot, as for a
  // file named on the command line, which takes no name rules. The slot owns
  // the descriptor from then on, also when this fails.
  void adopt_input(int slot, int fd, std::string name,
                   std::source_location caller = std::source_location::current());

  // -1 when an input slot has no data left (or a Ctrl+Z next), else 0.
  int at_end(int slot, std::source_location caller = std::source_location::current());

  // Reads the next field of an input slot.
  std::string read_field(int slot, std::source_location caller = std::source_location::current());

  // Writes text and CR LF to an output slot.
  void write_line(int slot, std::string_view text,
                  std::source_location caller = std::source_location::current());

  // Writes out and closes one slot; a slot that is not open is left alone.
  void close_file(int slot, std::source_location caller = std::source_location::current());

  // Closes every slot; the first failure is raised after all are closed.
  void close_all(std::source_location caller = std::source_location::current());

  bool is_open(int slot) const { return slots_.contains(slot); }
  int open_count() const { return static_cast<int>(slots_.size()); }

  // Opens the private slot for input, by the same steps as open_file. It
  // holds only the program's own backdrop, so the installed copy serves when
  // the current folder has none, as for open_program_file.
  void open_private_slot(std::string_view name,
                         std::source_location caller = std::source_location::current());
  // Reads straight from the private slot's file, past its buffer and without
  // the Ctrl+Z rule. Returns the bytes read: fewer than asked at the end of
  // the file or when a read fails.
  std::size_t read_direct(std::span<std::uint8_t> into);

 private:
  void open_slot(std::string_view mode, int slot, std::string_view name, int record_length,
                 bool slot_allowed, bool program_file, std::source_location caller);
  void add_slot(int slot, SlotMode mode, int fd, int record_length, std::string name,
                std::source_location caller);
  FileSlot& open_slot_or_raise(int slot, std::source_location caller);
  // Closes the host file and forgets the slot; returns the close's error
  // number or 0.
  int release(int slot);
  // Flushes, closes and frees; returns the first error number or 0.
  int shut(int slot);

  std::map<int, std::unique_ptr<FileSlot>> slots_;
  std::string installed_data_;
  HostWrite host_write_;
};

}  // namespace trombal
