// The title frame, the menu frame drawn over it, and the keys of the menu,
// seen on the terminal. The frames' pictures are in expected_frames.cpp;
// rows 1-25 are compared cell for cell, so no blinking cell of the title
// survives under the menu unseen.

#include <gtest/gtest.h>

#include <string>

#include "expected_frames.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

constexpr auto first_screen = 10s;  // start-up under sanitizers and a loaded machine

// Starts the program and waits until its title frame is complete.
void await_title(Session& session, const ExpectedFrame& title) {
  ASSERT_TRUE(wait_for_frame(session, title, first_screen));
}

void await_menu(Session& session, const ExpectedFrame& menu) { ASSERT_TRUE(wait_for_frame(session, menu, 5s)); }

class TitleAndMenu : public ::testing::Test {
 protected:
  const ExpectedFrame title = title_frame();
  const ExpectedFrame menu = menu_frame();
  Session session;
};

TEST_F(TitleAndMenu, TitleFrameIsDrawnCellForCellAboveBlankRows) {
  await_title(session, title);
  session.settle();
  EXPECT_TRUE(frame_shown(session, title));
  EXPECT_TRUE(region_matches(session, 17, 1, blank_rows_17_to_25()));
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
  EXPECT_TRUE(region_matches(session, 17, 1, blank_rows_17_to_25()));
  EXPECT_TRUE(session.running());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAtTheTitle,
                         ::testing::Values(TitleKey{"a", "a"}, TitleKey{"b", "b"}, TitleKey{"c", "c"},
                                           TitleKey{"space", " "}, TitleKey{"up_arrow", Session::up}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trombal::e2e
