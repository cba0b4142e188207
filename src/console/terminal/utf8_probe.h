#pragma once
// Whether the terminal decodes UTF-8, asked of the terminal itself. A plain
// C or POSIX locale says nothing about the terminal, and the program takes
// it for UTF-8; a terminal in an 8-bit mode (xterm started without a
// locale) then shows every glyph as two or three characters of garbage. The
// probe writes one two-byte character between two cursor position requests:
// a terminal that decodes UTF-8 moves the cursor by one column, an 8-bit one
// by two.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace trombal {

// A cursor position report, CPR - ECMA-48 8.3.14: ESC [ row ; column R.
struct CursorReport {
  int row;
  int column;
  friend bool operator==(const CursorReport&, const CursorReport&) = default;
};

// The terminal's input during the probe, taken apart: the reports, in
// order, and every other byte (keys typed meanwhile), in order.
struct TerminalAnswers {
  std::vector<CursorReport> reports;
  std::string other;
};

// Takes the complete cursor reports out of `bytes`; an incomplete one, and
// anything else, stays with the other bytes.
TerminalAnswers split_cursor_reports(std::string_view bytes);

// The choice from the reports before and after the two-byte character:
// false only when both came, on one row, more than one column apart. No
// answer, a single one, or a move to another row keeps UTF-8.
bool terminal_decodes_utf8(const std::vector<CursorReport>& reports);

struct Utf8Probe {
  bool decodes_utf8 = true;
  std::string typed;         // keys typed during the probe, for the game
  int reports_not_come = 0;  // answers that may still come, late
};

// How long the probe waits for the terminal's answers in all.
inline constexpr std::chrono::milliseconds utf8_probe_wait{100};

// Asks the terminal on `fd` (its modes are set for the probe and given back)
// and leaves its line as the probe found it, blanked. Never waits longer
// than utf8_probe_wait, nor past a stop signal.
Utf8Probe probe_utf8(int fd);

}  // namespace trombal
