#pragma once
// One cell of the terminal screen in the program's own terms.

#include <cstdint>
#include <vector>

namespace trombal::e2e {

// A cell read back from the terminal: the code page 437 byte of its glyph
// (0 for a glyph the code page lacks), PC foreground 0-15 and background 0-7
// (-1 for the terminal's default colour or one outside the PC palette), read
// back at the session's colour depth (ColourDepth in harness.h), and whether
// it blinks.
struct ScreenCell {
  std::uint8_t character = ' ';
  int foreground = 7;
  int background = 0;
  bool blink = false;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

// Rows of cells, as a region of the screen.
using CellRows = std::vector<std::vector<ScreenCell>>;

}  // namespace trombal::e2e
