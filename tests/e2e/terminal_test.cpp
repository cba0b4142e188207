// The program at terminals and locales other than the harness's own: the
// screen is drawn in code page 437 glyphs whatever TERM and the character
// type say, and the program ends cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "harness.h"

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

// A window one cell too narrow or too short shows only the request for a
// larger one; the game goes on behind it and its keys still work.
TEST(SmallWindow, AsksForALargerOneAndStillTakesKeys) {
  for (const auto& [rows, columns] : {std::pair{25, 79}, std::pair{24, 80}}) {
    SessionOptions options;
    options.rows = rows;
    options.columns = columns;
    Session session(options);
    ASSERT_TRUE(session.wait_for_text(1, 1, "Agrandissez la fenetre a 80 x 25 au moins"))
        << session.picture();
    session.settle();
    for (int row = 2; row <= rows; ++row)
      EXPECT_EQ(session.row_text(row), std::string(columns, ' ')) << session.picture();
    EXPECT_FALSE(session.cursor_visible());
    session.send("x");
    session.send("c");
    EXPECT_EQ(session.wait_exit(), 0) << session.picture();
  }
}

// The window made large enough brings the screen back, as it was and where
// the game had got to meanwhile; made smaller again, the request returns.
TEST(SmallWindow, ScreenComesBackWhenTheWindowGrows) {
  SessionOptions options;
  options.rows = 20;
  options.columns = 70;
  Session session(options);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Agrandissez la fenetre")) << session.picture();
  session.send("x");  // dismisses the title behind the request
  session.settle();
  session.resize(30, 100);
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  EXPECT_EQ(session.cell(1, 1).character, 0xDF);
  EXPECT_EQ(session.row_text(5).substr(80), std::string(20, ' ')) << "nothing right of the screen";
  session.resize(24, 80);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Agrandissez la fenetre")) << session.picture();
  session.resize(25, 80);
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

// A signal that kills the program with a core, as SIGQUIT sent from
// outside does, still gives the terminal back in its modes, cursor shown.
TEST(KillingSignal, LeavesTheTerminalRestored) {
  Session session;
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S")) << session.picture();
  session.settle();
  ASSERT_EQ(::kill(session.pid(), SIGQUIT), 0);
  EXPECT_EQ(session.wait_exit(), 128 + SIGQUIT);
  session.settle();
  const std::optional<termios> modes = session.terminal_modes();
  ASSERT_TRUE(modes.has_value());
  EXPECT_EQ(modes->c_lflag & (ECHO | ICANON | ISIG), tcflag_t{ECHO | ICANON | ISIG});
  EXPECT_TRUE(session.cursor_visible());
}

}  // namespace
}  // namespace trombal::e2e
