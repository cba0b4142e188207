#pragma once
// The end-to-end harness: runs the program in a pseudo-terminal, feeds it
// keys as a terminal sends them, and reads back what it draws through
// libvterm, cell by cell, in code page 437 bytes and PC colours.
//
//   Session session;
//   ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S")) << session.picture();
//   session.send("c");
//   EXPECT_EQ(session.cell(11, 26).blink, true);
//
// Rows and columns are 1-based, row first, as in the program. Wait for the
// first screen before typing: keys sent before the program sets up its
// terminal are echoed or dropped.
//
// Colours are read back as the terminal the program was told it runs on
// draws them, so the TERM the session starts with (the harness's own, or one
// in extra_env) also chooses the colour depth; see ColourDepth.

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cursor_modes.h"
#include "screen_cell.h"

struct VTerm;
struct VTermScreen;

namespace trombal::e2e {

using namespace std::chrono_literals;

// How colours come back from the terminal, after TERM's number of colours:
//   Full     any other TERM: the fixed xterm-256 entries pc_palette[].xterm256
//   Sixteen  TERM=xterm-16color: indexed colours 0-15, pc_palette[].ansi16
//   Eight    TERM=xterm: a background 0-7, and a foreground 0-7 that is the
//            bright PC colour of ANSI colour k + 8 when the cell is bold
// Anything else (the terminal's default colours, an entry no PC colour is
// drawn with, a colour beyond the depth) reads back as -1. A TERM the
// program replaces with xterm (unknown, dumb, empty) is not followed there.
enum class ColourDepth { Full, Sixteen, Eight };

// The depth a terminal of type `term` draws with.
ColourDepth colour_depth_of_term(std::string_view term);

struct SessionOptions {
  // Where the program runs. Empty: a fresh temporary directory holding copies
  // of data/sons.dat and data/montreur.000 where the source tree has them,
  // removed again when the session ends.
  std::string working_directory;
  // A frozen local time such as "2026-12-30 12:30:00.25" (hundredths
  // allowed), in UTC; empty for the real clock. Monotonic clocks still run.
  std::string frozen_time;
  int rows = 25;
  int columns = 80;
  // "NAME=value" entries, set last, so they override the harness's own.
  std::vector<std::string> extra_env;
  // Sends the program's standard output to stdout_file_name in the working
  // directory instead of the terminal.
  bool redirect_stdout_to_file = false;
  // A file that gets the program's standard error instead of the terminal,
  // relative to the working directory; empty: the terminal.
  std::string stderr_file;
  // The program and its arguments; empty runs the Trombal binary.
  std::vector<std::string> command;
  // False: the terminal decodes no UTF-8 but takes every byte for a
  // character of ISO 8859-1, as xterm does in its 8-bit mode.
  bool utf8 = true;
  // The terminal takes the program's requests for a window size (XTWINOPS
  // 8), as a desktop terminal that allows them does: the pseudo-terminal is
  // resized. Otherwise they are only noted.
  bool takes_size_requests = false;
  // False: the terminal answers no query (a cursor position report among
  // them), as some terminals do not.
  bool answers_queries = true;
};

// A window size the program asked the terminal for.
struct SizeRequest {
  int rows;
  int columns;
  friend bool operator==(const SizeRequest&, const SizeRequest&) = default;
};

// The exit status of a game that ended in a run-time error report.
inline constexpr int status_after_report = 1;

class Session {
 public:
  // Not a valid 8.3 name, so never one of the program's own files.
  static constexpr std::string_view stdout_file_name = "e2e-stdout.log";

  // Starts the program in a new pseudo-terminal with TERM=xterm-256color.
  explicit Session(SessionOptions options = {});
  // Kills the program if it still runs and removes a directory of its own.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Writes bytes to the program as typed keys.
  void send(std::string_view bytes);

  // Keys as xterm sends them in its normal (not application) cursor mode.
  static constexpr std::string_view enter = "\r";
  static constexpr std::string_view escape = "\x1b";
  static constexpr std::string_view backspace = "\x7f";
  static constexpr std::string_view tab = "\t";
  static constexpr std::string_view up = "\x1b[A";
  static constexpr std::string_view down = "\x1b[B";
  static constexpr std::string_view right = "\x1b[C";
  static constexpr std::string_view left = "\x1b[D";
  static constexpr std::string_view home = "\x1b[H";
  static constexpr std::string_view end = "\x1b[F";
  static constexpr std::string_view insert = "\x1b[2~";
  static constexpr std::string_view delete_key = "\x1b[3~";
  static constexpr std::string_view page_up = "\x1b[5~";
  static constexpr std::string_view page_down = "\x1b[6~";
  static constexpr std::string_view f1 = "\x1bOP";
  static constexpr std::string_view f2 = "\x1bOQ";
  static constexpr std::string_view f3 = "\x1bOR";
  static constexpr std::string_view f4 = "\x1bOS";
  static constexpr std::string_view f5 = "\x1b[15~";
  static constexpr std::string_view f10 = "\x1b[21~";
  static constexpr std::string_view ctrl_left = "\x1b[1;5D";
  static constexpr std::string_view ctrl_right = "\x1b[1;5C";
  static constexpr std::string_view ctrl_home = "\x1b[1;5H";
  static constexpr std::string_view ctrl_end = "\x1b[1;5F";
  static constexpr std::string_view ctrl_c = "\x03";

  // Reads the program's output into the screen until `condition` holds
  // (true) or the time runs out or the program's output ends (false).
  bool wait_for(const std::function<bool(const Session&)>& condition,
                std::chrono::milliseconds timeout = 5s);
  // Waits until code page 437 `text` stands at row, column.
  bool wait_for_text(int row, int column, std::string_view text,
                     std::chrono::milliseconds timeout = 5s);
  // Reads output until none has come for `quiet` (at most 10 s in all).
  void settle(std::chrono::milliseconds quiet = 150ms);

  ScreenCell cell(int row, int column) const;
  // The code page 437 bytes of a whole row.
  std::string row_text(int row) const;
  // The characters the terminal shows on a row, in UTF-8, whatever code
  // page 437 has: a blank for a cell never written.
  std::string row_characters(int row) const;
  // Whether the cell is drawn in reverse video.
  bool reverse(int row, int column) const;
  // The cursor's place and whether the terminal shows it.
  int cursor_row() const;
  int cursor_column() const;
  bool cursor_visible() const { return cursor_modes_.visible(); }
  using CursorShape = CursorModes::Shape;
  CursorShape cursor_shape() const { return cursor_modes_.shape(); }
  // Bells the terminal has rung so far.
  int bells() const { return bells_; }
  int rows() const { return options_.rows; }
  int columns() const { return options_.columns; }
  ColourDepth colour_depth() const { return colour_depth_; }

  // Waits for the program to end and returns its exit status (128 + the
  // signal number after a signal); nullopt when it still runs at the timeout.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout = 5s);
  // False once the program has ended or closed the terminal, as far as the
  // output read so far tells; call after settle() to know it still runs.
  bool running();

  // The whole screen as a picture (see picture.h), then the cursor's place.
  std::string picture() const;

  // The window sizes the program has asked for so far, in order.
  const std::vector<SizeRequest>& size_requests() const { return size_requests_; }

  // Bytes the program has written to the terminal so far.
  std::size_t bytes_received() const { return bytes_received_; }
  // The contents of a file in the working directory; empty when missing.
  std::string file(std::string_view name) const;
  const std::string& directory() const { return options_.working_directory; }
  pid_t pid() const { return pid_; }

  // Gives the terminal a new size, as when its window is resized: the
  // program gets SIGWINCH and the screen read back takes the new size.
  void resize(int rows, int columns);

  // The terminal stops reading what the program writes, as a terminal that
  // hangs does: nothing more is read, so the program's writes block once the
  // terminal's buffer is full, and keys that do not fit are dropped.
  void stop_reading() { reading_ = false; }
  void resume_reading() { reading_ = true; }

  // Closes the terminal's master side, as when a terminal window is closed:
  // the program's terminal hangs up. Nothing more is read or sent after it.
  void hang_up();
  // The terminal's modes as the program left them; nullopt after hang_up().
  std::optional<termios> terminal_modes() const;
  // Sets the terminal's modes from outside, as a shell does while the
  // program is stopped; false when they cannot be set.
  bool set_terminal_modes(const termios& modes);
  // Writes bytes to the terminal's screen from outside the program, as
  // another program on the same terminal (a shell) does.
  void write_from_outside(std::string_view bytes);

 private:
  struct Callbacks;

  void make_directory();
  void start();
  // Reads what arrives within `timeout` into the screen; false when nothing
  // came or the output has ended.
  bool pump(std::chrono::milliseconds timeout);
  void reap(bool block);

  SessionOptions options_;
  bool own_directory_ = false;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_fd_ = -1;
  pid_t pid_ = -1;
  bool output_ended_ = false;
  bool reading_ = true;
  std::optional<int> exit_status_;
  ColourDepth colour_depth_ = ColourDepth::Full;
  CursorModes cursor_modes_;
  int bells_ = 0;
  std::size_t bytes_received_ = 0;
  std::vector<SizeRequest> size_requests_;
  bool size_request_pending_ = false;  // taken once the output read is written
};

}  // namespace trombal::e2e
