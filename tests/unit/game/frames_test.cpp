#include "game/frames.h"

#include <gtest/gtest.h>

#include <array>

#include "console/screen/text_screen.h"

namespace trombal {
namespace {

// Every row of 1-16 is covered from column 1 to 80 once: drawing a frame
// rewrites exactly rows 1-16.
void expect_rows_covered_once(std::span<const Stretch> stretches) {
  std::array<std::array<int, 81>, 17> covered{};
  for (const Stretch& s : stretches) {
    ASSERT_GE(s.row, 1);
    ASSERT_LE(s.row, 16);
    for (int column = s.column; column < s.column + static_cast<int>(s.text.size()); ++column) {
      ASSERT_LE(column, 80) << "row " << s.row << " runs past column 80";
      ++covered[s.row][column];
    }
  }
  for (int row = 1; row <= 16; ++row)
    for (int column = 1; column <= 80; ++column)
      EXPECT_EQ(covered[row][column], 1) << "row " << row << ", column " << column;
}

TEST(Frames, BothFramesCoverRowsOneToSixteenWithoutGapOrOverlap) {
  expect_rows_covered_once(title_frame_stretches());
  expect_rows_covered_once(menu_frame_stretches());
}

// A screen whose rows 17-25 hold a marker, to see that frames leave them be.
TextScreen marked_screen() {
  TextScreen screen;
  screen.set_color(4, 1);
  screen.clear_screen();
  for (int offset = 0; offset < TextScreen::byte_count; offset += 2) screen.put_screen_byte(offset, 'M');
  return screen;
}

TEST(Frames, DrawingLeavesRowsBelowSixteenAndColour15On0) {
  for (auto draw : {draw_title_frame, draw_menu_frame}) {
    TextScreen screen = marked_screen();
    draw(screen);
    EXPECT_EQ(screen.foreground(), 15);
    EXPECT_EQ(screen.background(), 0);
    for (int row = 17; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column)
        ASSERT_EQ(screen.cell(row, column), (Cell{'M', 0x14})) << row << "," << column;
    for (int row = 1; row <= 16; ++row)
      for (int column = 1; column <= 80; ++column)
        ASSERT_EQ(screen.cell(row, column).attribute & 0x70, 0) << "background 0 at " << row << "," << column;
  }
}

TEST(Frames, TitleBlinksOnlyItsTwoSquaresAndTheMenuOverItBlinksNothing) {
  TextScreen screen;
  screen.clear_screen();
  draw_title_frame(screen);
  for (int column = 1; column <= 80; ++column) {
    const Cell cell = screen.cell(11, column);
    if (column == 26 || column == 54) {
      EXPECT_EQ(cell, (Cell{0xFE, 0x8F})) << column;
    } else if (cell.character != ' ') {
      EXPECT_EQ(cell.attribute & 0x80, 0) << "a letter blinks at column " << column;
    }
  }
  EXPECT_EQ(screen.cell(11, 29).character, 'P');
  draw_menu_frame(screen);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(screen.cell(row, column).attribute & 0x80, 0) << row << "," << column;
}

TEST(Frames, BannerUsesOnlyBlockCharactersAndLeavesRowFiveStartBlank) {
  TextScreen screen;
  screen.clear_screen();
  draw_menu_frame(screen);
  int blocks = 0;
  for (int row = 3; row <= 6; ++row) {
    for (int column = 14; column <= 66; ++column) {
      const Cell cell = screen.cell(row, column);
      if (row == 5 && column < 21) {
        EXPECT_EQ(cell, (Cell{' ', 7})) << column;
        continue;
      }
      EXPECT_EQ(cell.attribute, 2);
      const bool block = cell.character >= 0xDB && cell.character <= 0xDF;
      EXPECT_TRUE(block || cell.character == ' ') << row << "," << column;
      blocks += block;
    }
  }
  EXPECT_GT(blocks, 60);
}

}  // namespace
}  // namespace trombal
