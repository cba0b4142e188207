#pragma once
// Where the bytes of an edited line stand on the screen. Byte i is i cells
// after the line's start, wrapping at column 80 to column 1 of the next row.
// The row of each part of the line is recorded as it is reached, because the
// window scrolls under a line that wraps from row 24 (or 25) and the line's
// earlier rows then move up.

#include <cstdint>
#include <vector>

#include "console/screen/text_screen.h"

namespace trombal {

class LineLayout {
 public:
  // The line starts at the screen cursor. On a full row (column 81) a space
  // is first written, landing at column 1 of the next row, and the line
  // starts on that cell.
  explicit LineLayout(TextScreen& screen);

  // Stores byte as the glyph of byte `index` in the current attribute, control
  // codes included: they are shown, never acted on. The line reaches a new
  // row by a line end, as the output rule wraps.
  void put(int index, std::uint8_t byte);

  // Puts the screen cursor on the cell of `index`. Where that cell would be
  // column 81 of the line's last row, `under` is written at column 1 of the
  // next row so that the cursor shows there.
  void place_cursor(int index, std::uint8_t under);

  // Puts the screen cursor on the cell of `index`, or at column 81 of the
  // line's last row when the line has not reached the cell's row.
  void move_cursor_to(int index);

 private:
  struct Place {
    std::size_t part;  // index into rows_
    int column;
  };
  Place place_of(int index) const;
  void add_row();

  TextScreen& screen_;
  int start_column_;
  std::vector<int> rows_;  // screen row of each part of the line
};

}  // namespace trombal
