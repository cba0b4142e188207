#pragma once
// Screens as pictures: one line per row between bars, so trailing blanks
// show, with the glyphs in UTF-8. A run of cells in another attribute than
// light grey on black is marked {AA:text}, AA being the PC attribute byte in
// hex (0F white, 8F blinking white, 02 green); {??:text} marks colours the PC
// palette lacks. `{`, `}` and `\` in the text are written \{, \} and \\.
//
//   |{0F:▀▄▀▄}|
//   |{0F:▀▄}  {02:██}|
//
// Lines of a picture that do not begin with a bar are ignored, so a pasted
// picture may carry comments, except the cursor line that Session::picture()
// writes under the screen,
//
//   cursor: row 1, column 21, shown
//
// which, where present, the comparisons below check too.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "screen_cell.h"

namespace trombal::e2e {

class Session;

// The picture line of one row of cells.
std::string picture_row(const std::vector<ScreenCell>& cells);

// The cells a picture describes; unmarked text is 7 on 0. Throws
// std::invalid_argument for a malformed picture.
CellRows parse_picture(std::string_view picture);

// Compares the region of the screen whose top-left cell is (row, column),
// 1-based, with `expected`. On a mismatch the message shows, for each row that
// differs, the expected and the actual picture line and the first differing
// cell, then the whole screen.
::testing::AssertionResult region_matches(const Session& session, int row, int column,
                                          const CellRows& expected);
::testing::AssertionResult region_matches(const Session& session, int row, int column,
                                          std::string_view expected_picture);

// Compares the whole screen with `expected_picture`, which must give every
// row of the screen at its full width, so that no cell goes unchecked.
::testing::AssertionResult screen_matches(const Session& session, std::string_view expected_picture);

// Read the program's output until the region, or the whole screen, is as
// the picture has it; after `timeout`, fail as the comparisons above do.
::testing::AssertionResult wait_for_region(Session& session, int row, int column,
                                           std::string_view expected_picture,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(5));
::testing::AssertionResult wait_for_screen(Session& session, std::string_view expected_picture,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(5));

// The cursor line of a picture.
struct CursorPlace {
  int row;
  int column;
  bool shown;
  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};
std::optional<CursorPlace> parse_cursor(std::string_view picture);

// The cells of a region of the screen.
CellRows region(const Session& session, int row, int column, int rows, int columns);

}  // namespace trombal::e2e
