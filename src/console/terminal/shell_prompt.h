#pragma once
// Where the shell's prompt goes once the program has given the terminal
// back: below the last screen, which stays visible.

#include "console/screen/text_screen.h"

namespace trombal {

struct PromptPlace {
  int row;        // 1-based row of the terminal's window to move the cursor to
  bool new_line;  // a line end follows, scrolling the window up by one
};

// On the row after the 80x25 screen in a taller window; else on the bottom
// row when the last screen left it blank, or on a new row below it. With no
// screen drawn yet the bottom row counts as written.
PromptPlace shell_prompt_place(int window_height, const TextScreen* last_screen);

}  // namespace trombal
