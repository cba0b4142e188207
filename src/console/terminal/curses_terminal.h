#pragma once
// The host terminal: the controlling terminal (/dev/tty) drawn through
// ncursesw and read byte by byte through the key decoder. The 80x25 model
// sits at the top-left in the PC palette. A smaller window is asked once to
// grow (and given back its size at the end); while it stays smaller it shows
// a request for a larger one until it is resized. The normal screen buffer
// is used, so that the last screen stays visible after the program.

#include <termios.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "console/screen/text_screen.h"
#include "console/terminal/key_input.h"
#include "console/terminal/terminal.h"
#include "console/terminal/terminal_locale.h"

struct screen;  // ncurses' SCREEN

namespace trombal {

struct WindowSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// What the terminal is sent and what it sends.
struct TerminalText {
  bool utf8;                                               // glyphs go out as UTF-8
  std::optional<KeyDecoder::UpperHalf> input_upper_half;  // single-byte input
  std::string typed_ahead;                                 // read before the key loop began
  int late_cursor_reports = 0;                             // answers the terminal still owes
};

class CursesTerminal : public Terminal {
 public:
  // The controlling terminal (/dev/tty) drawn through curses, glyphs in
  // UTF-8 or not as the locale says; a locale taken for UTF-8 unasked is
  // checked with the terminal first. Null when there is no such terminal or
  // curses cannot start on it.
  static std::unique_ptr<Terminal> open_controlling_terminal(const LocaleChoice& locale);

  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(TextScreen& screen) override;
  KeyEvent wait_key() override;
  bool key_waiting() override;
  void discard_typed_keys() override { input_.discard(); }
  bool shows_screen() const override;
  void restore() override;

 private:
  enum class ColourDepth { None, Eight, Sixteen, Full };

  CursesTerminal(int fd, std::FILE* file, ::screen* curses, const TerminalText& text, const termios& saved,
                 int signal_fd);
  void set_raw_input();
  void drain_output();
  // What gives the terminal back its look: attributes, cursor, its style.
  std::string reset_sequences() const;
  void resend_after_dropped_output(const std::string& bytes);
  // The terminal for its modes: a copy of fd_ that stays the terminal when
  // a stalled output is sent to /dev/null (or fd_ itself, without a copy).
  int modes_fd() const { return modes_fd_ >= 0 ? modes_fd_ : fd_; }
  void arm_emergency_restore();

  bool too_small() const;
  // The request for a larger window hides the screen from the keys.
  bool keys_hidden() const { return size_message_shown_ && !restored_; }
  void ask_for_full_size();
  void show_size_message();
  void draw_cell(int row, int column, const Cell& cell);
  void place_cursor(const TextScreen& screen);
  void set_cursor_style(int style);
  short colour_pair(std::uint8_t attribute);
  void on_resize();

  int fd_;
  std::FILE* file_;
  ::screen* curses_;
  int modes_fd_;
  termios saved_;
  bool utf8_;
  std::array<TerminalGlyph, 256> glyphs_{};  // what each code page 437 byte is drawn as
  KeyInput input_;
  ColourDepth depth_ = ColourDepth::None;
  std::array<short, 128> pairs_{};  // colour pair of attribute & 0x7F, 0: none yet
  short next_pair_ = 1;
  std::string bell_;                 // sent straight to the terminal, after the update
  bool shapes_cursor_ = false;       // the terminal takes DECSCUSR
  int cursor_style_ = 0;             // DECSCUSR style last sent (0: the terminal's own)
  int wanted_style_ = 0;             // the style the model's cursor asks for
  bool size_message_shown_ = false;
  bool quit_asked_ = false;          // Ctrl+C at the request for a larger window
  bool size_asked_ = false;          // the terminal was asked to grow
  bool resized_by_request_ = false;  // and it did
  WindowSize size_found_;            // the size it had then
  WindowSize size_granted_;          // the size it took
  bool restored_ = false;
  TextScreen* last_screen_ = nullptr;  // redrawn after a resize
};

}  // namespace trombal
