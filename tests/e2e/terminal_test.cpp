// The program at terminals and locales other than the harness's own: the
// screen is drawn in code page 437 glyphs whatever TERM and the character
// type say, in the PC colours at 16 and at 8 colours too, and the program
// ends cleanly. Windows of other sizes: window_size_test.cpp; terminals
// that decode no UTF-8: eight_bit_terminal_test.cpp.

#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <utility>

#include "console/terminal/pc_palette.h"
#include "exit_steps.h"
#include "expected_frames.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

struct Setting {
  const char* name;
  std::string term;
  std::string locale;
  friend void PrintTo(const Setting& s, std::ostream* out) { *out << s.name; }
};

class HostSetting : public ::testing::TestWithParam<Setting> {};

TEST_P(HostSetting, ShowsTheTitleInItsGlyphsAndEndsCleanly) {
  SessionOptions options;
  options.extra_env = {"TERM=" + GetParam().term, "LC_ALL=" + GetParam().locale};
  Session session(options);
  std::string border;
  for (int i = 0; i < 40; ++i) border += "\xDF\xDC";
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S")) << session.picture();
  EXPECT_EQ(session.row_text(1), border) << session.picture();
  EXPECT_EQ(session.cell(11, 26).character, 0xFE);
  session.send("x");
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  for (int row = 17; row <= session.rows(); ++row)
    EXPECT_EQ(session.row_text(row), std::string(80, ' ')) << "row " << row << "\n" << session.picture();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HostSetting,
    ::testing::Values(
        // Eight colours: the bright half as bold, the glyphs the same.
        Setting{"xterm_eight_colours", "xterm", "C.UTF-8"},
        // A plain C or POSIX locale is switched to C.UTF-8.
        Setting{"c_locale", "xterm-256color", "C"},
        Setting{"posix_locale", "xterm-256color", "POSIX"},
        // No usable terminfo entry: drawn with xterm's controls.
        Setting{"unknown_term", "no-such-terminal", "C.UTF-8"},
        Setting{"empty_term", "", "C.UTF-8"},
        Setting{"dumb_term", "dumb", "C.UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ColourTerminal {
  const char* name;
  std::string term;
  ColourDepth depth;
  friend void PrintTo(const ColourTerminal& t, std::ostream* out) { *out << t.name; }
};

const auto colour_terminals = ::testing::Values(ColourTerminal{"sixteen_colours", "xterm-16color", ColourDepth::Sixteen},
                                                ColourTerminal{"eight_colours", "xterm", ColourDepth::Eight});
const auto colour_terminal_name = [](const auto& info) { return std::string(info.param.name); };

SessionOptions at(const ColourTerminal& terminal) {
  SessionOptions options;
  options.extra_env = {"TERM=" + terminal.term};
  return options;
}

// The SGR that draws PC colour `pc` as foreground on PC colour `background`
// (0-7) the way the renderer does at the terminal's depth.
std::string sgr(const ColourTerminal& terminal, int pc, int background) {
  const int ansi = pc_palette[pc].ansi16;
  const int back = 40 + pc_palette[background].ansi16;
  if (terminal.depth == ColourDepth::Sixteen)
    return "\x1b[0;" + std::to_string(ansi < 8 ? 30 + ansi : 90 + ansi - 8) + ";" + std::to_string(back) + "m";
  return std::string("\x1b[0;") + (ansi >= 8 ? "1;" : "") + std::to_string(30 + ansi % 8) + ";" +
         std::to_string(back) + "m";
}

class ColourReadBack : public ::testing::TestWithParam<ColourTerminal> {};

// The harness itself, against known output: each PC colour on PC colour
// (c mod 8), a blinking square, then colours that are no PC colour here.
TEST_P(ColourReadBack, HarnessTakesTheTerminalsColoursForPcColours) {
  std::string bytes;
  for (int pc = 0; pc < 16; ++pc) bytes += sgr(GetParam(), pc, pc % 8) + "\u2588";
  bytes += "\x1b[0;5;37;40m\u25A0\x1b[0mx\x1b[95;40my\x1b[38;5;100mz";
  SessionOptions options = at(GetParam());
  options.command = {"/bin/sh", "-c", "printf '%s' \"$1\"", "sh", bytes};
  Session session(options);
  ASSERT_EQ(session.colour_depth(), GetParam().depth);
  ASSERT_EQ(session.wait_exit(), 0);
  for (int pc = 0; pc < 16; ++pc) {
    const ScreenCell cell = session.cell(1, pc + 1);
    EXPECT_EQ(std::pair(cell.foreground, cell.background), std::pair(pc, pc % 8)) << "PC colour " << pc;
  }
  EXPECT_EQ(session.cell(1, 17).blink, true);
  EXPECT_EQ(std::pair(session.cell(1, 17).foreground, session.cell(1, 17).background), std::pair(7, 0));
  EXPECT_EQ(std::pair(session.cell(1, 18).foreground, session.cell(1, 18).background), std::pair(-1, -1))
      << "the default colours are not black and grey";
  // ANSI 13 is PC light magenta at sixteen colours; an eight-colour xterm
  // has no such colour.
  EXPECT_EQ(session.cell(1, 19).foreground, GetParam().depth == ColourDepth::Sixteen ? 13 : -1);
  EXPECT_EQ(session.cell(1, 20).foreground, -1) << "a 256-colour entry";
}

INSTANTIATE_TEST_SUITE_P(Depths, ColourReadBack, colour_terminals, colour_terminal_name);

class ColourTerminalSession : public ::testing::TestWithParam<ColourTerminal> {
 protected:
  Session session{at(GetParam())};
};

// Every cell of the screen on an explicit PC background: black is black, not
// whatever the terminal's theme has behind it.
::testing::AssertionResult black_behind_everything(const Session& session) {
  for (int row = 1; row <= session.rows(); ++row) {
    for (int column = 1; column <= session.columns(); ++column) {
      const int background = session.cell(row, column).background;
      if (background != 0) {
        return ::testing::AssertionFailure() << "row " << row << " column " << column << " has background "
                                             << background << " (-1: the terminal's default)\n"
                                             << session.picture();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_P(ColourTerminalSession, DrawsTheTitleAndTheMenuInThePcColours) {
  ASSERT_TRUE(wait_for_frame(session, title_frame(), 10s));
  session.settle();
  EXPECT_TRUE(frame_shown(session, title_frame()));
  EXPECT_TRUE(region_matches(session, 17, 1, blank_rows_17_to_25()));
  EXPECT_TRUE(black_behind_everything(session));
  EXPECT_TRUE(session.cell(11, 26).blink && session.cell(11, 54).blink) << "the two squares blink";
  EXPECT_FALSE(session.cell(11, 29).blink) << session.picture();

  session.send(" ");
  ASSERT_TRUE(wait_for_frame(session, menu_frame(), 5s));
  session.settle();
  // The frame's cells are compared blink and all: the squares' blink and the
  // title's bright white are gone where the menu now stands.
  EXPECT_TRUE(frame_shown(session, menu_frame()));
  EXPECT_TRUE(region_matches(session, 17, 1, blank_rows_17_to_25()));
  EXPECT_TRUE(black_behind_everything(session));
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

INSTANTIATE_TEST_SUITE_P(Depths, ColourTerminalSession, colour_terminals, colour_terminal_name);

// A signal that kills the program with a core, as SIGQUIT sent from
// outside does, still gives the terminal back in its modes, cursor shown.
TEST(KillingSignal, LeavesTheTerminalRestored) {
  Session session;
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S")) << session.picture();
  session.settle();
  ASSERT_EQ(::kill(session.pid(), SIGQUIT), 0);
  EXPECT_EQ(session.wait_exit(), 128 + SIGQUIT);
  session.settle();
  EXPECT_TRUE(exiting::terminal_restored(session));
}

}  // namespace
}  // namespace trombal::e2e
