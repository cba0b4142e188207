#pragma once
// The key loop shared by the host terminal and the headless one: it waits in
// poll() on the input and the signal pipe, feeds what it reads to the key
// decoder, times the lone Esc, and turns end of input, hang-up and SIGTERM
// into a HangUp that lasts; a stop signal goes before any key typed ahead.

#include <chrono>
#include <functional>
#include <string_view>

#include "console/keys/key_decoder.h"
#include "console/keys/keys.h"

namespace trombal {

class KeyInput {
 public:
  // How long a partial sequence (a lone Esc, most often) waits for the rest.
  static constexpr std::chrono::milliseconds escape_delay{50};

  // Reads keys from `fd`; `signal_fd` is the signal self-pipe, or -1.
  KeyInput(int fd, int signal_fd, KeyDecoder decoder);

  // Waits, without spinning, for the next key event. `on_resize` runs when
  // the window size changed meanwhile, or the program went on after a stop:
  // the whole window is to be drawn again.
  KeyEvent wait(const std::function<void()>& on_resize);

  // True when wait() would return at once.
  bool ready(const std::function<void()>& on_resize);

  // Drops decoded events and the bytes typed but not yet read.
  void discard();

  // Takes bytes read from the input before this loop began (keys typed
  // while the terminal was asked something), ahead of what comes next.
  void take_typed(std::string_view bytes);

  // The terminal owes `count` cursor position reports that came too late
  // for their question: they are dropped when they come within
  // late_report_window, so that no answer reaches the game as a key.
  void drop_late_cursor_reports(int count);
  static constexpr std::chrono::seconds late_report_window{2};

 private:
  // One round of poll() with this timeout (-1: none) and what it brought.
  void pump(int timeout_ms, const std::function<void()>& on_resize);
  // Whether a stop signal has come, by the pipe or the stop note.
  bool stopped();
  void read_input();
  void end_of_input();
  // Decides a partial sequence whose wait for more is over.
  void time_out_if_due();

  int fd_;
  int signal_fd_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point last_byte_{};
  bool input_ended_ = false;  // queued events go out first, then HangUp
  bool signalled_ = false;    // SIGHUP or SIGTERM: HangUp at once
  int late_reports_ = 0;      // cursor reports still owed by the terminal
  std::chrono::steady_clock::time_point late_reports_until_{};
};

}  // namespace trombal
