#pragma once
// espeak-ng made quiet while it loads: what it (and mbrola, which it
// starts) prints on standard error is kept aside and dropped, since the
// program says in one line of its own what failed (only how much was
// printed is looked at: the library complains of the data it loads yet
// answers that all went well); and the sound server client that its
// sound library opens on preparing its output, which synchronous output
// never plays through, is pointed at a server that cannot be there, so
// that it gives up at once and leaves nothing behind (a folder in /tmp,
// ~/.config/pulse).
//
// Both change what the whole process shares (descriptor 2, the
// environment): they hold one lock while they last, and are meant for the
// start of the program, before any thread of its own writes to standard
// error or reads the environment.

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace trombal::speech {

class LibraryQuieted {
 public:
  LibraryQuieted();
  // Puts descriptor 2 and the environment back as they were.
  ~LibraryQuieted();
  LibraryQuieted(const LibraryQuieted&) = delete;
  LibraryQuieted& operator=(const LibraryQuieted&) = delete;

  // How many bytes the library has printed on standard error so far.
  std::size_t bytes_written() const;

  // Keeps the sound server out of reach until the end of this object.
  void keep_sound_server_away();

 private:
  std::unique_lock<std::mutex> lock_;
  bool error_hushed_ = false;
  int saved_error_ = -1;  // a copy of descriptor 2 as it was; -1 when it was closed
  bool server_moved_ = false;
  std::optional<std::string> saved_server_;
};

}  // namespace trombal::speech
