/*
 * Keeps the grid of character and attribute cells, moves the cursor over it and notes which
 * columns of each row were touched. Text goes through print, which either copies a run straight
 * into one row or hands each byte to put_char, where control bytes act and the rest are stored.
 * Cursor column 81 means a full row whose wrap is still owed; the next printable byte pays it.
 * Each path that changes cells also widens that row's changed span, which a renderer collects and
 * resets through take_changes. Cursor moves leave no mark in the spans.
 */
#include "console/screen/text_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/run_time_error.h"

namespace trombal {

namespace {

using error_number::illegal_function_call;
constexpr std::uint8_t space = 32;

// Control bytes of the output rule; every other byte is a glyph.
enum : std::uint8_t {
  bell = 7,
  tab = 9,
  line_feed = 10,
  home = 11,
  form_feed = 12,
  carriage_return = 13,
  cursor_right = 28,
  cursor_left = 29,
  cursor_up = 30,
  cursor_down = 31,
};

bool is_control(std::uint8_t byte) {
  return byte == bell || (byte >= tab && byte <= carriage_return) ||
         (byte >= cursor_right && byte <= cursor_down);
}

// Bit 7 blinks, bits 4-6 are the background (8-15 fold onto 0-7), bits 0-3
// the foreground colour.
std::uint8_t form_attribute(int foreground, int background) {
  // Foreground 20 on background 9 gives 1 * 16 + 4 + 128 = 148: blinking red on blue.
  return static_cast<std::uint8_t>((background % 8) * 16 + foreground % 16 + (foreground >= 16 ? 128 : 0));
}

// "1", seven spaces, "2", ... "10", six spaces: each label padded to 8.
std::string key_row_text() {
  std::string text;
  for (int n = 1; n <= 10; ++n) {
    std::string label = std::to_string(n);
    // Ten labels of 8 make exactly 80 characters, and draw_key_row relies on that when it indexes
    // the text by column.
    label.resize(8, ' ');
    text += label;
  }
  return text;
}

// An absent value counts as in range, so callers can test optional arguments directly.
bool outside_byte(const std::optional<int>& value) { return value && (*value < 0 || *value > 255); }

}  // namespace

// Spans start out empty, so without this the first take_changes would report nothing to draw.
TextScreen::TextScreen() { mark_all_changed(); }

void TextScreen::clear_screen() {
  for (int row = 1; row <= rows; ++row) blank_row(row);
  if (key_row_shown_) draw_key_row();
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void TextScreen::set_color(std::optional<int> foreground, std::optional<int> background,
                           std::source_location caller) {
  // All checks come before the first assignment, so a good foreground paired with a bad background
  // changes neither.
  if (!foreground && !background) raise_error(illegal_function_call, caller);
  if (outside_byte(foreground) || (foreground && *foreground > 31)) raise_error(illegal_function_call, caller);
  if (outside_byte(background) || (background && *background > 15)) raise_error(illegal_function_call, caller);
  if (foreground) foreground_ = *foreground;
  if (background) background_ = *background;
  current_attribute_ = form_attribute(foreground_, background_);
}

void TextScreen::locate(std::optional<int> row, std::optional<int> column, std::source_location caller) {
  if (outside_byte(row) || outside_byte(column)) raise_error(illegal_function_call, caller);
  const int last_row = key_row_shown_ ? window_rows : rows;
  if (row && (*row < 1 || *row > last_row)) raise_error(illegal_function_call, caller);
  if (column && (*column < 1 || *column > columns)) raise_error(illegal_function_call, caller);
  if (row) cursor_row_ = *row;
  if (column) cursor_column_ = *column;
}

void TextScreen::print_text(std::string_view text) { print(text); }

void TextScreen::print_line(std::string_view text) {
  print(text);
  line_end();
}

void TextScreen::print(std::string_view text) {
  if (text.empty()) return;
  const auto length = static_cast<long long>(text.size());
  // At column 75 six cells are left: six bytes stay, seven start on the next row. Control bytes
  // count towards the length too. From column 1 a line end would gain nothing, so longer text
  // starts there and wraps.
  if (length > columns + 1 - cursor_column_ && cursor_column_ != 1) line_end();

  // Fast path: the whole text lands on this row and nothing in it acts.
  if (cursor_column_ + length - 1 <= columns && std::none_of(text.begin(), text.end(), [](char c) {
        return is_control(static_cast<std::uint8_t>(c));
      })) {
    Cell* first = &at(cursor_row_, cursor_column_);
    for (std::size_t i = 0; i < text.size(); ++i) {
      first[i] = Cell{static_cast<std::uint8_t>(text[i]), current_attribute_};
    }
    mark(cursor_row_, cursor_column_, cursor_column_ + static_cast<int>(length) - 1);
    // Text that ends in column 80 leaves the cursor at 81, with no line end yet.
    cursor_column_ += static_cast<int>(length);
    return;
  }
  for (char c : text) put_char(static_cast<std::uint8_t>(c));
}

void TextScreen::put_printable(std::uint8_t byte) {
  // Wrapping waits for the next printable byte. A row filled exactly and then ended by line_end
  // therefore moves down one row, not two.
  if (cursor_column_ > columns) line_end();
  store(cursor_row_, cursor_column_, Cell{byte, current_attribute_});
  ++cursor_column_;
}

void TextScreen::put_char(std::uint8_t byte) {
  switch (byte) {
    case bell:
      ring_bell();
      return;
    case tab:
      // Writes at least one space: from column 1 or 8 the cursor goes to 9, and from column 9 to
      // 17. These are real spaces that overwrite what stood there.
      do {
        put_printable(space);
      } while ((cursor_column_ - 1) % 8 != 0);
      return;
    // Either byte is a complete line end, so a carriage return followed by a line feed moves down
    // two rows.
    case line_feed:
    case carriage_return:
      line_end();
      return;
    case home:
      cursor_row_ = 1;
      cursor_column_ = 1;
      return;
    case form_feed:
      // Unlike clear_screen, this leaves row 25 as it is, key labels included.
      for (int row = 1; row <= window_rows; ++row) blank_row(row);
      cursor_row_ = 1;
      cursor_column_ = 1;
      return;
    case cursor_right:
      // Columns 80 and 81 both step to column 1 of the next row. On rows 24 and 25 the cursor
      // stays put there, as this move never scrolls.
      if (cursor_column_ < columns) {
        ++cursor_column_;
      } else if (cursor_row_ < window_rows) {
        ++cursor_row_;
        cursor_column_ = 1;
      }
      return;
    case cursor_left:
      // From column 81 this steps back to 80, which cancels the owed wrap.
      if (cursor_column_ > 1) {
        --cursor_column_;
      } else if (cursor_row_ >= 2 && cursor_row_ <= window_rows) {
        --cursor_row_;
        cursor_column_ = columns;
      }
      return;
    case cursor_up:
      // On row 25 the cursor does not move up into the window.
      if (cursor_row_ >= 2 && cursor_row_ <= window_rows) --cursor_row_;
      return;
    case cursor_down:
      if (cursor_row_ < window_rows) ++cursor_row_;
      return;
    default:
      put_printable(byte);
  }
}

void TextScreen::line_end() {
  cursor_column_ = 1;
  // Row 25 lies outside the window: a line end there lands on row 24.
  if (cursor_row_ >= window_rows) {
    cursor_row_ = window_rows;
    scroll_window();
  } else {
    ++cursor_row_;
  }
}

void TextScreen::put_screen_byte(int offset, std::uint8_t value) {
  if (offset < 0 || offset >= byte_count) return;
  // Offset 163 is the attribute of cell 81, which is row 2, column 2.
  const int cell_index = offset / 2;
  Cell& target = cells_[static_cast<std::size_t>(cell_index)];
  (offset % 2 == 0 ? target.character : target.attribute) = value;
  const int column = cell_index % columns + 1;
  mark(cell_index / columns + 1, column, column);
}

std::uint8_t TextScreen::screen_byte(int offset) const {
  if (offset < 0 || offset >= byte_count) return 0;
  const Cell& source = cells_[static_cast<std::size_t>(offset / 2)];
  return offset % 2 == 0 ? source.character : source.attribute;
}

void TextScreen::toggle_key_row() {
  key_row_shown_ = !key_row_shown_;
  if (key_row_shown_) {
    draw_key_row();
  } else {
    blank_row(rows);
  }
}

void TextScreen::set_cursor(int row, int column) {
  // Line input computes these; clamping keeps every later store on the grid.
  cursor_row_ = std::clamp(row, 1, rows);
  cursor_column_ = std::clamp(column, 1, columns + 1);
}

void TextScreen::show_cursor(CursorShape shape) {
  cursor_shown_ = true;
  cursor_shape_ = shape;
}

void TextScreen::hide_cursor() { cursor_shown_ = false; }

const Cell& TextScreen::cell(int row, int column) const {
  // Out of the grid reads as a blank, never as a neighbouring cell.
  static const Cell outside{};
  if (row < 1 || row > rows || column < 1 || column > columns) return outside;
  return cells_[static_cast<std::size_t>(cell_index(row, column))];
}

int TextScreen::take_pending_bells() { return std::exchange(pending_bells_, 0); }

std::array<ChangedSpan, TextScreen::rows> TextScreen::take_changes() {
  // Default spans are empty, so the record restarts clean.
  return std::exchange(changes_, std::array<ChangedSpan, rows>{});
}

void TextScreen::mark_all_changed() {
  for (ChangedSpan& span : changes_) span = ChangedSpan{1, columns};
}

void TextScreen::store(int row, int column, Cell value) {
  // at() checks nothing itself, so a position off the grid has to be dropped here.
  if (row < 1 || row > rows || column < 1 || column > columns) return;
  at(row, column) = value;
  mark(row, column, column);
}

void TextScreen::mark(int row, int first, int last) {
  ChangedSpan& span = changes_[static_cast<std::size_t>(row - 1)];
  // One span covers all changes in a row: marking columns 5 and 70 reports 5 to 70. The empty
  // span, 81 to 0, lets the first mark set both ends.
  span.first = std::min(span.first, first);
  span.last = std::max(span.last, last);
}

void TextScreen::blank_row(int row) {
  std::fill_n(&at(row, 1), columns, Cell{space, current_attribute_});
  mark(row, 1, columns);
}

void TextScreen::scroll_window() {
  // Rows 2-24 move onto 1-23. The ranges overlap, but a forward copy is correct because the
  // destination starts before the source.
  std::copy(&at(2, 1), &at(window_rows, 1) + columns, &at(1, 1));
  blank_row(window_rows);
  for (int row = 1; row <= window_rows; ++row) mark(row, 1, columns);
}

void TextScreen::draw_key_row() {
  static const std::string text = key_row_text();
  for (int column = 1; column <= columns; ++column) {
    // Labels take the colours current at drawing time; a later set_color does not repaint them.
    store(rows, column, Cell{static_cast<std::uint8_t>(text[static_cast<std::size_t>(column - 1)]), current_attribute_});
  }
}

}  // namespace trombal
