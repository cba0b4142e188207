#pragma once
// The two fixed screens of rows 1-16: the title frame and the menu frame.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/screen/text_screen.h"

namespace trombal {

// One run of text on one row: the unit frames are drawn in.
struct Stretch {
  int row;
  int column;
  int colour;
  std::string_view text;  // code page 437 bytes
};

std::span<const Stretch> title_frame_stretches();
std::span<const Stretch> menu_frame_stretches();

// Draws a frame over rows 1-16 without clearing; leaves colour 15 on 0.
void draw_title_frame(TextScreen& screen);
void draw_menu_frame(TextScreen& screen);

}  // namespace trombal
