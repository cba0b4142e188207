#include "console/terminal/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cwchar>
#include <optional>
#include <string_view>
#include <thread>

#include "console/terminal/curses_capabilities.h"
#include "console/terminal/pc_palette.h"
#include "console/terminal/shell_prompt.h"
#include "console/terminal/terminal_locale.h"
#include "console/terminal/terminal_signals.h"
#include "console/terminal/tty_write.h"
#include "console/terminal/utf8_probe.h"
#include "runtime/stop_signal.h"

namespace trombal {

namespace caps = curses_capabilities;

namespace {

// The request for a larger window, in UTF-8 and in ASCII.
constexpr std::wstring_view size_message_utf8 = L"Agrandissez la fen\u00EAtre \u00E0 80 \u00D7 25 au moins";
constexpr std::wstring_view size_message_ascii = L"Agrandissez la fenetre a 80 x 25 au moins";
constexpr std::wstring_view size_message_way_out = L"Ctrl+C pour quitter";

// How long the program waits for the terminal to take a size it was asked
// for, before it asks the user instead.
constexpr auto size_request_wait = std::chrono::milliseconds(300);

// DECSCUSR styles.
constexpr int style_default = 0;
constexpr int style_block = 2;
constexpr int style_underline = 4;

// XTWINOPS 8 (xterm's window manipulation, taken up by VTE and others):
// makes the text area rows x columns. A terminal that does not know it
// ignores it, as ECMA-48 has it for any control it lacks.
std::string window_size_request(const WindowSize& size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

std::optional<WindowSize> window_size(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return WindowSize{size.ws_row, size.ws_col};
}

// Ctrl+C, or Ctrl+Break, as the way out from the request for a larger window.
bool asks_to_quit(const KeyEvent& event) {
  return (event.is_character() && event.byte == 3) || (event.kind == KeyEvent::Kind::Named && event.key == Key::Break);
}

}  // namespace

std::unique_ptr<Terminal> CursesTerminal::open_controlling_terminal(const LocaleChoice& locale) {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios saved{};
  if (fd < 0) return nullptr;
  if (tcgetattr(fd, &saved) != 0) {
    close(fd);
    return nullptr;
  }
  // Before newterm, so that curses leaves SIGWINCH, SIGINT and SIGTERM to us.
  const int signal_fd = terminal_signals::signal_pipe();
  // A locale taken for UTF-8 unasked is checked against the terminal: one
  // that does not decode UTF-8 gets what it can draw, and is read as the
  // ISO 8859-1 an 8-bit xterm sends.
  Utf8Probe probe;
  if (locale.assumed_utf8) probe = probe_utf8(fd);
  TerminalText text{locale.utf8, single_byte_input(locale.utf8), std::move(probe.typed), probe.reports_not_come};
  if (!probe.decodes_utf8) {
    text.utf8 = false;
    text.input_upper_half = latin1_input();
  }
  std::FILE* file = fdopen(fd, "r+");
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  // An unknown TERM, or one that cannot place the cursor (dumb, an empty
  // TERM), would show nothing of the screen: most terminals of today
  // understand xterm's controls.
  const char* type = caps::can_address_cursor(fd) ? nullptr : "xterm";
  ::screen* curses = newterm(type, file, file);
  if (curses == nullptr) {
    std::fclose(file);
    return nullptr;
  }
  return std::unique_ptr<Terminal>(new CursesTerminal(fd, file, curses, text, saved, signal_fd));
}

CursesTerminal::CursesTerminal(int fd, std::FILE* file, ::screen* curses, const TerminalText& text,
                               const termios& saved, int signal_fd)
    : fd_(fd),
      file_(file),
      curses_(curses),
      modes_fd_(fcntl(fd, F_DUPFD_CLOEXEC, 0)),
      saved_(saved),
      utf8_(text.utf8),
      input_(fd, signal_fd, KeyDecoder(caps::terminal_key_table(), text.input_upper_half)) {
  set_term(curses_);
  glyphs_ = glyphs_for_locale(utf8_, utf8_ ? LineDrawing{} : caps::line_drawing());
  input_.take_typed(text.typed_ahead);
  input_.drop_late_cursor_reports(text.late_cursor_reports);
  const std::string leave_alternate = caps::keep_normal_screen_buffer();
  set_raw_input();
  // Curses must not cut a redraw short when keys are waiting: everything
  // presented is on the terminal before the program waits for a key.
  typeahead(-1);
  scrollok(stdscr, FALSE);
  if (has_colors() && start_color() == OK) {
    // Every pair the model uses names its colours, so PC black is black,
    // never the theme's background. Pair 0 keeps the terminal's own colours
    // all the same (use_default_colors): curses then leaves the bottom row
    // alone at exit instead of blanking it to reset the background.
    use_default_colors();
    if (COLORS >= 256)
      depth_ = ColourDepth::Full;
    else if (COLORS >= 16)
      depth_ = ColourDepth::Sixteen;
    else if (COLORS >= 8)
      depth_ = ColourDepth::Eight;
  }
  shapes_cursor_ = !caps::cursor_style(style_default).empty();
  bell_ = caps::sendable_capability("bel");
  if (bell_.empty()) bell_ = "\a";
  curs_set(0);
  // Out goes what newterm queued (smcup among it), then the way back to the
  // normal buffer; the next refresh repaints the whole window there.
  refresh();
  write_all(fd_, leave_alternate);
  clearok(curscr, TRUE);
  arm_emergency_restore();
  ask_for_full_size();
}

CursesTerminal::~CursesTerminal() {
  restore();
  delscreen(curses_);
  terminal_signals::release_output();
  std::fclose(file_);
  if (modes_fd_ >= 0) close(modes_fd_);
}

// Raw input: every key is bytes, none raises a signal (Ctrl+C is 3, Ctrl+Z
// 26, Ctrl+\ 28), none is flow control (Ctrl+S, Ctrl+Q), CR stays 13.
void CursesTerminal::set_raw_input() {
  raw();
  noecho();
  nonl();
  termios modes{};
  if (tcgetattr(fd_, &modes) == 0) {
    modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag = (modes.c_cflag & ~(CSIZE | PARENB)) | CS8;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(fd_, TCSANOW, &modes);
  }
  def_prog_mode();  // curses comes back to these modes after a suspension
}

std::string CursesTerminal::reset_sequences() const {
  return caps::sendable_capability("sgr0") + caps::sendable_capability("cnorm") + caps::cursor_style(style_default);
}

void CursesTerminal::arm_emergency_restore() {
  termios program{};
  if (tcgetattr(fd_, &program) != 0) program = saved_;
  terminal_signals::arm_emergency_restore(fd_, modes_fd(), saved_, program, reset_sequences() + "\r\n");
  terminal_signals::bound_output(fd_);
}

bool CursesTerminal::too_small() const {
  return LINES < TextScreen::rows || COLS < TextScreen::columns;
}

// ---------------------------------------------------------------- drawing

void CursesTerminal::present(TextScreen& screen) {
  last_screen_ = &screen;
  const int bells = screen.take_pending_bells();
  if (restored_) {
    screen.take_changes();
    return;
  }
  if (too_small()) {
    // The model goes on untouched; its changes wait for a larger window.
    show_size_message();
  } else {
    if (size_message_shown_) {
      size_message_shown_ = false;
      erase();
      screen.mark_all_changed();
    }
    const auto changes = screen.take_changes();
    for (int row = 1; row <= TextScreen::rows; ++row) {
      const ChangedSpan span = changes[row - 1];
      for (int column = span.first; column <= span.last; ++column)
        draw_cell(row, column, screen.cell(row, column));
    }
    place_cursor(screen);
  }
  wnoutrefresh(stdscr);
  doupdate();
  // After the update, so that it follows curses' output rather than
  // overtaking it.
  if (wanted_style_ != cursor_style_) set_cursor_style(wanted_style_);
  for (int i = 0; i < bells; ++i) write_all(fd_, bell_);
}

// Asks the terminal, once in the program's life, for a window of 80x25 at
// least, and waits a little for it: most terminals open one row short.
void CursesTerminal::ask_for_full_size() {
  if (size_asked_ || restored_ || !too_small()) return;
  size_asked_ = true;
  size_found_ = {LINES, COLS};
  const WindowSize wanted{std::max(LINES, TextScreen::rows), std::max(COLS, TextScreen::columns)};
  write_all(fd_, window_size_request(wanted));
  const auto deadline = std::chrono::steady_clock::now() + size_request_wait;
  while (std::chrono::steady_clock::now() < deadline && !stop_signal_noted()) {
    const std::optional<WindowSize> size = window_size(fd_);
    if (size && size->rows >= TextScreen::rows && size->columns >= TextScreen::columns) {
      resizeterm(size->rows, size->columns);
      erase();
      clearok(curscr, TRUE);
      size_granted_ = *size;
      resized_by_request_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The request, centred, and the way out; in a window too narrow for a line
// it runs on over the next rows.
void CursesTerminal::show_size_message() {
  if (!size_message_shown_) {
    erase();
    attrset(A_NORMAL);
    const std::wstring_view lines[] = {utf8_ ? size_message_utf8 : size_message_ascii, size_message_way_out};
    const auto rows_of = [](std::wstring_view line) { return (static_cast<int>(line.size()) + COLS - 1) / COLS; };
    int row = std::max(0, (LINES - rows_of(lines[0]) - rows_of(lines[1])) / 2);
    for (const std::wstring_view line : lines) {
      const int column = std::max(0, (COLS - static_cast<int>(line.size())) / 2);
      mvaddnwstr(row, column, line.data(), static_cast<int>(line.size()));
      row += rows_of(line);
    }
    size_message_shown_ = true;
  }
  curs_set(0);
}

void CursesTerminal::draw_cell(int row, int column, const Cell& cell) {
  const int foreground = cell.attribute & 0x0F;
  const int background = (cell.attribute >> 4) & 0x07;
  attr_t attributes = (cell.attribute & 0x80) ? A_BLINK : A_NORMAL;
  switch (depth_) {
    case ColourDepth::Eight:
      if (pc_palette[foreground].ansi16 >= 8) attributes |= A_BOLD;
      break;
    case ColourDepth::None:
      // Monochrome: bright as bold, a coloured background as reverse video.
      if (foreground >= 8) attributes |= A_BOLD;
      if (background != 0) attributes |= A_REVERSE;
      break;
    default:
      break;
  }
  const TerminalGlyph& shown = glyphs_[cell.character];
  if (shown.line_drawing) attributes |= A_ALTCHARSET;
  if (shown.reverse) attributes ^= A_REVERSE;
  wchar_t glyph[2] = {shown.character, 0};
  cchar_t drawn;
  setcchar(&drawn, glyph, attributes, colour_pair(cell.attribute), nullptr);
  // The bottom-right cell may report ERR (the cursor cannot move past it);
  // the cell is drawn all the same.
  mvadd_wch(row - 1, column - 1, &drawn);
}

// The colour pair of an attribute's colours, made on first use; pair 0 (the
// terminal's own colours) when the terminal has no more pairs.
short CursesTerminal::colour_pair(std::uint8_t attribute) {
  if (depth_ == ColourDepth::None) return 0;
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  short& pair = pairs_[attribute & 0x7F];
  if (pair != 0) return pair;
  if (next_pair_ >= COLOR_PAIRS) return 0;
  const PcColour& fg = pc_palette[foreground];
  const PcColour& bg = pc_palette[background];
  short fg_colour, bg_colour;
  switch (depth_) {
    case ColourDepth::Full:
      fg_colour = fg.xterm256;
      bg_colour = bg.xterm256;
      break;
    case ColourDepth::Sixteen:
      fg_colour = fg.ansi16;
      bg_colour = bg.ansi16;
      break;
    default:  // eight colours: the bright half is bold of the normal one
      fg_colour = fg.ansi16 & 7;
      bg_colour = bg.ansi16 & 7;
      break;
  }
  if (init_pair(next_pair_, fg_colour, bg_colour) != OK) return 0;
  pair = next_pair_++;
  return pair;
}

void CursesTerminal::place_cursor(const TextScreen& screen) {
  if (!screen.cursor_shown()) {
    curs_set(0);
    return;
  }
  // Column 81 (a full row) keeps the cursor on column 80.
  move(screen.cursor_row() - 1, std::min(screen.cursor_column(), TextScreen::columns) - 1);
  const bool block = screen.cursor_shape() == CursorShape::LowerHalfBlock;
  if (shapes_cursor_) {
    wanted_style_ = block ? style_block : style_underline;
    curs_set(1);
  } else {
    curs_set(block ? 2 : 1);  // no shape control: "very visible" stands for the block
  }
}

void CursesTerminal::set_cursor_style(int style) {
  write_all(fd_, caps::cursor_style(style));
  cursor_style_ = style;
}

// ------------------------------------------------------------------ keys

// Keys typed while the request for a larger window hides the screen would
// act blind on it: they are dropped, but Ctrl+C there ends the program as a
// hang-up does, for a window that cannot grow. A hang-up is never dropped.
KeyEvent CursesTerminal::wait_key() {
  for (;;) {
    if (quit_asked_) return KeyEvent::hang_up();
    const KeyEvent event = input_.wait([this] { on_resize(); });
    if (!keys_hidden() || event.kind == KeyEvent::Kind::HangUp) return event;
    quit_asked_ = asks_to_quit(event);
  }
}

bool CursesTerminal::key_waiting() {
  while (!quit_asked_ && input_.ready([this] { on_resize(); })) {
    if (!keys_hidden()) return true;
    // Ready, so this returns at once; a hang-up stays, and is waiting.
    const KeyEvent event = input_.wait([this] { on_resize(); });
    if (event.kind == KeyEvent::Kind::HangUp) return true;
    quit_asked_ = asks_to_quit(event);
  }
  return quit_asked_;
}

void CursesTerminal::on_resize() {
  if (restored_) return;
  // After a stop the shell may have changed the modes; curses' record of
  // the program's own sets them again (the signal handler did already).
  reset_prog_mode();
  if (const auto size = window_size(fd_)) resizeterm(size->rows, size->columns);
  ask_for_full_size();
  // Redraw everything: the window may have been cleared or reflowed, and
  // what lies beyond the model must be blank.
  erase();
  clearok(curscr, TRUE);
  size_message_shown_ = false;
  if (last_screen_ != nullptr) {
    last_screen_->mark_all_changed();
    present(*last_screen_);
  } else {
    wnoutrefresh(stdscr);
    doupdate();
  }
}

// --------------------------------------------------------------- restore

bool CursesTerminal::shows_screen() const {
  if (terminal_signals::output_dropped()) return false;
  // A hung-up terminal (its window closed) polls as such at once.
  pollfd terminal{modes_fd(), POLLOUT, 0};
  return poll(&terminal, 1, 0) < 0 || (terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
}

// Waits a little for what was written to leave the terminal's queue, as
// TCSADRAIN would, but not for ever: a line held by flow control, or a stop
// signal, does not hold the way out.
void CursesTerminal::drain_output() {
  constexpr int most_rounds = 40;  // of 5 ms
  for (int round = 0; round < most_rounds && !stop_signal_noted(); ++round) {
    int queued = 0;
    if (ioctl(modes_fd(), TIOCOUTQ, &queued) != 0 || queued == 0) return;
    usleep(5000);
  }
}

void CursesTerminal::restore() {
  if (restored_) return;
  restored_ = true;
  terminal_signals::disarm_emergency_restore();
  curs_set(1);
  const int height = LINES;
  endwin();
  if (cursor_style_ != style_default) set_cursor_style(style_default);
  drain_output();
  // Through the terminal itself, whatever its output has become.
  while (tcsetattr(modes_fd(), TCSANOW, &saved_) != 0 && errno == EINTR) {
  }
  // The shell's prompt goes below the last screen, which stays visible.
  const PromptPlace prompt = shell_prompt_place(height, last_screen_);
  const std::string to_prompt = caps::place_cursor_sequence(prompt.row, 1) + (prompt.new_line ? "\r\n" : "");
  write_all(fd_, to_prompt);
  // The window the program made larger is given back as it was found,
  // unless it has been resized since.
  if (resized_by_request_ && window_size(fd_) == size_granted_) write_all(fd_, window_size_request(size_found_));
  if (terminal_signals::output_dropped())
    resend_after_dropped_output(reset_sequences() + to_prompt);
}

// After a stop, a terminal that stopped reading had its output sent to
// /dev/null (terminal_signals::bound_output), and the way back to its
// normal look with it. What it has not taken, a sequence cut short among
// it, is flushed; that leaves room for `bytes`, which go to the terminal
// itself without waiting, so that it finds the cursor shown once it reads
// again.
void CursesTerminal::resend_after_dropped_output(const std::string& bytes) {
  const int terminal = modes_fd();
  if (terminal == fd_) return;  // no copy of the terminal was kept
  tcflush(terminal, TCOFLUSH);
  const int flags = fcntl(terminal, F_GETFL);
  if (flags < 0 || fcntl(terminal, F_SETFL, flags | O_NONBLOCK) != 0) return;
  write_all(terminal, bytes);
  fcntl(terminal, F_SETFL, flags);
}

}  // namespace trombal
