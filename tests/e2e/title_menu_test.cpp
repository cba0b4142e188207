// The title frame, the menu frame drawn over it, and the keys of the menu,
// seen on the terminal. The expected frames are built here from their tables
// of stretches; the banner's letters and the credit line's words are the
// program's own, so there only their colours and characters are checked.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

constexpr auto first_screen = 10s;  // start-up under sanitizers and a loaded machine

enum class Fill { Text, Banner, Credit };

struct Stretch {
  int row;
  int column;
  int width;
  int colour;  // 16-31: colour - 16, blinking
  std::string text = "";  // empty: spaces
  Fill fill = Fill::Text;
};

const std::string border_pair = "\xDF\xDC";

std::string border_line() {
  std::string line;
  for (int i = 0; i < 40; ++i) line += border_pair;
  return line;
}

// Rows 1-16 except rows 10-12, and the border pairs of rows 2-15.
std::vector<Stretch> common_stretches() {
  std::vector<Stretch> stretches{
      {1, 1, 80, 15, border_line()},
      {16, 1, 80, 15, border_line()},
      {2, 3, 76, 7},
      {3, 3, 11, 7},  {3, 14, 53, 2, "", Fill::Banner}, {3, 67, 12, 7},
      {4, 3, 11, 7},  {4, 14, 53, 2, "", Fill::Banner}, {4, 67, 12, 7},
      {5, 3, 18, 7},  {5, 21, 46, 2, "", Fill::Banner}, {5, 67, 12, 7},
      {6, 3, 11, 7},  {6, 14, 53, 2, "", Fill::Banner}, {6, 67, 12, 7},
      {7, 3, 76, 7},
      {8, 3, 24, 7},  {8, 27, 28, 12, "-  Le concepteur des mots  -"}, {8, 55, 24, 7},
      {9, 3, 76, 7},
      {13, 3, 76, 7},
      {14, 3, 24, 7}, {14, 27, 27, 4, "", Fill::Credit}, {14, 54, 25, 7},
      {15, 3, 76, 7},
  };
  for (int row = 2; row <= 15; ++row) {
    stretches.push_back({row, 1, 2, 15, border_pair});
    stretches.push_back({row, 79, 2, 15, border_pair});
  }
  return stretches;
}

const std::vector<Stretch> title_rows_10_to_12{
    {10, 3, 76, 7},
    {11, 3, 26, 31, std::string(23, ' ') + "\xFE  "},
    {11, 29, 25, 15, "P R E S S  A N Y  K E Y  "},
    {11, 54, 1, 31, "\xFE"},
    {11, 55, 24, 7},
    {12, 3, 76, 7},
};

const std::vector<Stretch> menu_rows_10_to_12{
    {10, 3, 25, 7}, {10, 28, 25, 15, "a) Generer des mots laids"},   {10, 53, 26, 7},
    {11, 3, 25, 7}, {11, 28, 27, 15, "b) Voir les plus laids mots"}, {11, 55, 24, 7},
    {12, 3, 25, 7}, {12, 28, 18, 15, "c) Quitter Trombal"},          {12, 46, 33, 7},
};

// Rows 1-16 as the tables give them. Cells whose glyph is the program's own
// choice are marked free, with the colour they must have.
struct ExpectedFrame {
  CellRows cells = CellRows(16, std::vector<ScreenCell>(80));
  std::array<std::array<Fill, 80>, 16> fill{};
};

ExpectedFrame build_frame(const std::vector<Stretch>& rows_10_to_12) {
  std::vector<Stretch> stretches = common_stretches();
  stretches.insert(stretches.end(), rows_10_to_12.begin(), rows_10_to_12.end());
  ExpectedFrame frame;
  std::array<std::array<int, 80>, 16> covered{};
  for (const Stretch& s : stretches) {
    const std::string text = s.fill == Fill::Text && s.text.empty() ? std::string(s.width, ' ') : s.text;
    if (s.fill == Fill::Text && static_cast<int>(text.size()) != s.width) {
      throw std::logic_error("stretch at row " + std::to_string(s.row) + " column " + std::to_string(s.column) +
                             ": text and width disagree");
    }
    for (int i = 0; i < s.width; ++i) {
      const int r = s.row - 1, c = s.column - 1 + i;
      ++covered[r][c];
      const std::uint8_t character = s.fill == Fill::Text ? static_cast<std::uint8_t>(text[i]) : ' ';
      frame.cells[r][c] = ScreenCell{character, s.colour % 16, 0, s.colour >= 16};
      frame.fill[r][c] = s.fill;
    }
  }
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 80; ++c) {
      if (covered[r][c] != 1) {
        throw std::logic_error("the frame table covers row " + std::to_string(r + 1) + " column " +
                               std::to_string(c + 1) + " " + std::to_string(covered[r][c]) + " times");
      }
    }
  }
  return frame;
}

bool banner_glyph(std::uint8_t c) { return c == ' ' || (c >= 0xDB && c <= 0xDF); }

// Whether rows 1-16 show the frame, or, with `scrolled` rows gone off the
// top, its rows from 1 + scrolled on. The free cells must have the frame's
// colours and a glyph of their kind; the banner must show something.
::testing::AssertionResult frame_shown(const Session& session, const ExpectedFrame& frame, int scrolled = 0) {
  CellRows expected(frame.cells.begin() + scrolled, frame.cells.end());
  bool banner_inked = false;
  for (int r = scrolled; r < 16; ++r) {
    for (int c = 0; c < 80; ++c) {
      if (frame.fill[r][c] == Fill::Text) continue;
      const ScreenCell actual = session.cell(r + 1 - scrolled, c + 1);
      const bool is_banner = frame.fill[r][c] == Fill::Banner;
      if (is_banner && !banner_glyph(actual.character)) {
        return ::testing::AssertionFailure() << "row " << r + 1 << " column " << c + 1
                                             << " of the banner holds a glyph other than a space or a block\n"
                                             << session.picture();
      }
      if (actual.character == 0) {
        return ::testing::AssertionFailure() << "row " << r + 1 << " column " << c + 1
                                             << " holds a glyph outside code page 437\n" << session.picture();
      }
      banner_inked = banner_inked || (is_banner && actual.character != ' ');
      expected[r - scrolled][c].character = actual.character;  // colours still compared
    }
  }
  if (!banner_inked) return ::testing::AssertionFailure() << "the banner is blank\n" << session.picture();
  return region_matches(session, 1, 1, expected);
}

const CellRows blank_rows_17_to_25(9, std::vector<ScreenCell>(80));

::testing::AssertionResult nothing_blinks(const Session& session) {
  for (int row = 1; row <= session.rows(); ++row) {
    for (int column = 1; column <= session.columns(); ++column) {
      if (session.cell(row, column).blink) {
        return ::testing::AssertionFailure() << "row " << row << " column " << column << " blinks\n"
                                             << session.picture();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Starts the program and waits until its title frame is complete.
void await_title(Session& session, const ExpectedFrame& title) {
  const bool shown = session.wait_for([&](const Session& s) { return bool(frame_shown(s, title)); }, first_screen);
  ASSERT_TRUE(shown) << frame_shown(session, title).message();
}

void await_menu(Session& session, const ExpectedFrame& menu) {
  const bool shown = session.wait_for([&](const Session& s) { return bool(frame_shown(s, menu)); });
  ASSERT_TRUE(shown) << frame_shown(session, menu).message();
}

class TitleAndMenu : public ::testing::Test {
 protected:
  const ExpectedFrame title = build_frame(title_rows_10_to_12);
  const ExpectedFrame menu = build_frame(menu_rows_10_to_12);
  Session session;
};

TEST_F(TitleAndMenu, TitleFrameIsDrawnCellForCellAboveBlankRows) {
  await_title(session, title);
  session.settle();
  EXPECT_TRUE(frame_shown(session, title));
  EXPECT_TRUE(region_matches(session, 17, 1, blank_rows_17_to_25));
  EXPECT_TRUE(session.cell(11, 26).blink && session.cell(11, 54).blink) << "the two squares blink";
  EXPECT_FALSE(session.cursor_visible());
}

TEST_F(TitleAndMenu, SecondCEndsTheProgramWithStatusZeroLeavingTheMenuOnTheScreen) {
  await_title(session, title);
  session.send("c");
  await_menu(session, menu);
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  // The shell's prompt may go on a new row at the bottom, which scrolls the
  // screen up by one; the menu must still be there, nothing below it.
  const int scrolled = frame_shown(session, menu) ? 0 : 1;
  EXPECT_TRUE(frame_shown(session, menu, scrolled));
  for (int row = 17 - scrolled; row <= session.rows(); ++row) {
    EXPECT_EQ(session.row_text(row), std::string(80, ' ')) << "row " << row << "\n" << session.picture();
  }
}

TEST_F(TitleAndMenu, WrongMenuKeysLeaveEveryCellAsItWas) {
  await_title(session, title);
  session.send(" ");
  await_menu(session, menu);
  session.settle();
  const CellRows before = region(session, 1, 1, session.rows(), session.columns());
  // Shifted menu letters, a key without a character, another letter.
  session.send("A");
  session.send("B");
  session.send("C");
  session.send(Session::up);
  session.send("x");
  session.settle();
  EXPECT_TRUE(region_matches(session, 1, 1, before));
  ASSERT_TRUE(session.running()) << "no wrong key ends the program";
  // The wrong keys were all read and none was taken for a choice: "c" still
  // ends the program from this same menu.
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

struct TitleKey {
  const char* name;
  std::string_view bytes;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const TitleKey& key, std::ostream* out) { *out << key.name; }
};

class KeyAtTheTitle : public TitleAndMenu, public ::testing::WithParamInterface<TitleKey> {};

// A menu letter at the title only dismisses it: "a" would clear the screen,
// "b" prompt on row 20, "c" end the program.
TEST_P(KeyAtTheTitle, BringsTheMenuOverTheTitleAndNothingElse) {
  await_title(session, title);
  session.send(GetParam().bytes);
  await_menu(session, menu);
  session.settle();
  EXPECT_TRUE(frame_shown(session, menu));
  EXPECT_TRUE(region_matches(session, 17, 1, blank_rows_17_to_25));
  EXPECT_TRUE(nothing_blinks(session));
  EXPECT_TRUE(session.running());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAtTheTitle,
                         ::testing::Values(TitleKey{"a", "a"}, TitleKey{"b", "b"}, TitleKey{"c", "c"},
                                           TitleKey{"space", " "}, TitleKey{"up_arrow", Session::up}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trombal::e2e
