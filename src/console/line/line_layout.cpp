#include "console/line/line_layout.h"

namespace trombal {

LineLayout::LineLayout(TextScreen& screen) : screen_(screen) {
  if (screen_.cursor_column() > TextScreen::columns) {
    screen_.put_char(' ');
    screen_.set_cursor(screen_.cursor_row(), 1);
  }
  start_column_ = screen_.cursor_column();
  rows_.push_back(screen_.cursor_row());
}

LineLayout::Place LineLayout::place_of(int index) const {
  const int cell = start_column_ - 1 + index;
  return {static_cast<std::size_t>(cell / TextScreen::columns), cell % TextScreen::columns + 1};
}

// A line end from the line's last row, as a wrap of the output rule. From row
// 24 or 25 it scrolls the window, carrying the line's rows 1-24 up with it.
void LineLayout::add_row() {
  const int from = rows_.back();
  screen_.set_cursor(from, TextScreen::columns + 1);
  screen_.line_end();
  if (from >= TextScreen::window_rows) {
    for (int& row : rows_) {
      if (row <= TextScreen::window_rows) --row;
    }
  }
  rows_.push_back(screen_.cursor_row());
}

void LineLayout::put(int index, std::uint8_t byte) {
  const Place place = place_of(index);
  while (rows_.size() <= place.part) add_row();
  const int row = rows_[place.part];
  if (row < 1) return;  // scrolled off the top
  const int offset = TextScreen::character_offset(row, place.column);
  screen_.put_screen_byte(offset, byte);
  screen_.put_screen_byte(offset + 1, screen_.current_attribute());
  screen_.set_cursor(row, place.column + 1);
}

void LineLayout::place_cursor(int index, std::uint8_t under) {
  const Place place = place_of(index);
  if (place.part >= rows_.size()) put(index, under);
  screen_.set_cursor(rows_[place.part], place.column);
}

void LineLayout::move_cursor_to(int index) {
  const Place place = place_of(index);
  if (place.part < rows_.size()) {
    screen_.set_cursor(rows_[place.part], place.column);
  } else {
    screen_.set_cursor(rows_.back(), TextScreen::columns + 1);
  }
}

}  // namespace trombal
