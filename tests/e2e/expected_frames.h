#pragma once
// The title frame and the menu frame drawn over it, as the program must show
// them on rows 1-16, built from their tables of stretches. The banner's
// letters and the credit line's words are the program's own, so there only
// their colours and the kind of glyph are checked.

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "screen_cell.h"

namespace trombal::e2e {

class Session;

enum class Fill { Text, Banner, Credit };

// Rows 1-16. Cells whose glyph is the program's own choice are marked free
// (Banner, Credit), with the colour they must have.
struct ExpectedFrame {
  CellRows cells = CellRows(16, std::vector<ScreenCell>(80));
  std::array<std::array<Fill, 80>, 16> fill{};
};

// "P R E S S  A N Y  K E Y" between its two blinking squares.
ExpectedFrame title_frame();
// The three choices in place of the title's rows 10-12.
ExpectedFrame menu_frame();

// Whether rows 1-16 show the frame, or, with `scrolled` rows gone off the
// top, its rows from 1 + scrolled on. The free cells must have the frame's
// colours and a glyph of their kind; the banner must show something.
::testing::AssertionResult frame_shown(const Session& session, const ExpectedFrame& frame, int scrolled = 0);

// Reads the program's output until the frame is shown, or fails saying how
// the screen differs from it.
::testing::AssertionResult wait_for_frame(Session& session, const ExpectedFrame& frame,
                                          std::chrono::milliseconds timeout);

// Rows 17-25 of both frames: blank, light grey on black.
inline const CellRows blank_rows_17_to_25(9, std::vector<ScreenCell>(80));

}  // namespace trombal::e2e
