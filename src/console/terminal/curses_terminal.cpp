#include "console/terminal/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>

#include "console/terminal/curses_capabilities.h"
#include "console/terminal/pc_palette.h"
#include "console/terminal/shell_prompt.h"
#include "console/terminal/terminal_locale.h"
#include "console/terminal/terminal_signals.h"
#include "runtime/stop_signal.h"

namespace trombal {

namespace caps = curses_capabilities;

namespace {

constexpr const char* size_message = "Agrandissez la fenetre a 80 x 25 au moins";

// DECSCUSR styles.
constexpr int style_default = 0;
constexpr int style_block = 2;
constexpr int style_underline = 4;

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;  // a signal came first: try again
    if (n <= 0) return;                     // a dead terminal: nothing more to do
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

std::unique_ptr<Terminal> CursesTerminal::open_controlling_terminal(bool utf8) {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios saved{};
  if (fd < 0) return nullptr;
  if (tcgetattr(fd, &saved) != 0) {
    close(fd);
    return nullptr;
  }
  // Before newterm, so that curses leaves SIGWINCH, SIGINT and SIGTERM to us.
  const int signal_fd = terminal_signals::signal_pipe();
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
  return std::unique_ptr<Terminal>(new CursesTerminal(fd, file, curses, utf8, saved, signal_fd));
}

CursesTerminal::CursesTerminal(int fd, std::FILE* file, ::screen* curses, bool utf8,
                               const termios& saved, int signal_fd)
    : fd_(fd),
      file_(file),
      curses_(curses),
      modes_fd_(fcntl(fd, F_DUPFD_CLOEXEC, 0)),
      saved_(saved),
      glyphs_(glyphs_for_locale(utf8)),
      input_(fd, signal_fd, KeyDecoder(caps::terminal_key_table(), single_byte_input(utf8))) {
  set_term(curses_);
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

void CursesTerminal::arm_emergency_restore() {
  std::string reset = caps::sendable_capability("sgr0") + caps::sendable_capability("cnorm");
  reset += caps::cursor_style(style_default) + "\r\n";
  termios program{};
  if (tcgetattr(fd_, &program) != 0) program = saved_;
  terminal_signals::arm_emergency_restore(fd_, modes_fd(), saved_, program, reset);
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

void CursesTerminal::show_size_message() {
  if (!size_message_shown_) {
    erase();
    attrset(A_NORMAL);
    mvaddstr(0, 0, size_message);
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
  wchar_t glyph[2] = {glyphs_[cell.character], 0};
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
// act blind on it: they are dropped. A hang-up is never dropped.
KeyEvent CursesTerminal::wait_key() {
  for (;;) {
    const KeyEvent event = input_.wait([this] { on_resize(); });
    if (!keys_hidden() || event.kind == KeyEvent::Kind::HangUp) return event;
  }
}

bool CursesTerminal::key_waiting() {
  while (input_.ready([this] { on_resize(); })) {
    if (!keys_hidden()) return true;
    // Ready, so this returns at once; a hang-up stays, and is waiting.
    if (input_.wait([this] { on_resize(); }).kind == KeyEvent::Kind::HangUp) return true;
  }
  return false;
}

void CursesTerminal::on_resize() {
  if (restored_) return;
  // After a stop the shell may have changed the modes; curses' record of
  // the program's own sets them again (the signal handler did already).
  reset_prog_mode();
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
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
  write_all(fd_, caps::place_cursor_sequence(prompt.row, 1) + (prompt.new_line ? "\r\n" : ""));
}

}  // namespace trombal
