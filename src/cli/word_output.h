#pragma once
// Standard output for many short lines: bytes gathered in a large buffer and
// written in few calls.

#include <cstddef>
#include <memory>
#include <string_view>

namespace trombal::cli {

class WordOutput {
 public:
  // Room for `capacity` bytes to begin with.
  explicit WordOutput(int fd, std::size_t capacity = 1 << 18);
  WordOutput(const WordOutput&) = delete;
  WordOutput& operator=(const WordOutput&) = delete;

  // Where the next `size` bytes may be put, writing out what is gathered
  // first when they would not fit (and growing the buffer for more than it
  // holds); commit() then says how far they went.
  char* room(std::size_t size) {
    if (size > capacity_ - used_) grow_to(size);
    return buffer_.get() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

  std::size_t capacity() const { return capacity_; }

  // Gathers `text`, writing out first as room() does.
  void append(std::string_view text) {
    char* out = room(text.size());
    text.copy(out, text.size());
    commit(out + text.size());
  }

  // Writes out what is gathered. Throws ReaderGone when the reader has
  // gone, CommandFailure for any other failure of the write.
  void flush();

 private:
  // Writes out what is gathered, then makes room for `size` bytes.
  void grow_to(std::size_t size);

  int fd_;
  // Not zeroed: a short job touches only the pages it writes.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
};

// Writes all of `text` to `fd`, with WordOutput's failures.
void write_text(int fd, std::string_view text);

}  // namespace trombal::cli
