#pragma once
// The title frame and the menu frame as the program must show them on rows
// 1-16, written out as pictures (picture.h), and the blank rows under them.

#include <gtest/gtest.h>

#include <chrono>

#include "screen_cell.h"

namespace trombal::e2e {

class Session;

// Rows 1-16: the double border, TROMBAL in green block letters, the
// subtitle and the credit line, and between them "P R E S S  A N Y  K E Y"
// with its two blinking squares (title) or the three choices (menu).
using ExpectedFrame = CellRows;
ExpectedFrame title_frame();
ExpectedFrame menu_frame();

// Whether rows 1-16 show the frame, or, with `scrolled` rows gone off the
// top, its rows from 1 + scrolled on.
::testing::AssertionResult frame_shown(const Session& session, const ExpectedFrame& frame, int scrolled = 0);

// Reads the program's output until the frame is shown, or fails saying how
// the screen differs from it.
::testing::AssertionResult wait_for_frame(Session& session, const ExpectedFrame& frame,
                                          std::chrono::milliseconds timeout);

// Rows 17-25 under a frame drawn on a screen cleared at the start: blank,
// light grey on black.
CellRows blank_rows_17_to_25();

}  // namespace trombal::e2e
