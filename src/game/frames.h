#pragma once
// The two fixed screens of rows 1-16: the title frame and the menu frame.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/screen/text_screen.h"

namespace trombal {

// How a stretch is written.
enum class Flow {
  Line,       // placed at its row and column, then a line end
  Open,       // placed at its row and column, no line end: the next stretch follows on
  Following,  // written where the previous stretch left the cursor, then a line end
};

// One run of text on one row: the unit frames are drawn in.
struct Stretch {
  int row;
  int column;
  int colour;
  std::string_view text;  // code page 437 bytes
  Flow flow = Flow::Line;
};

std::span<const Stretch> title_frame_stretches();
std::span<const Stretch> menu_frame_stretches();

// Draws a frame over rows 1-16 without clearing; leaves colour 15 on 0.
void draw_title_frame(TextScreen& screen);
void draw_menu_frame(TextScreen& screen);

}  // namespace trombal
