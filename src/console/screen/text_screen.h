#pragma once
// The 80x25 text screen: cells of a code page 437 byte and a PC attribute, a
// cursor, the current colours, and the output rule that decides where every
// byte lands. A pure model: it never touches the terminal. The terminal
// renderer reads the cells and the change spans this model records.
//
// Coordinates are 1-based, row first, as everywhere in the program.

#include <array>
#include <cstdint>
#include <optional>
#include <source_location>
#include <string_view>

namespace trombal {

struct Cell {
  std::uint8_t character = 32;
  std::uint8_t attribute = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cursor's shape while a line is edited.
enum class CursorShape { Underline, LowerHalfBlock };

// Columns [first, last] of one row changed since the renderer last looked;
// empty when first > last.
struct ChangedSpan {
  int first = 81;
  int last = 0;
  bool empty() const { return first > last; }
};

class TextScreen {
 public:
  static constexpr int rows = 25;
  static constexpr int columns = 80;
  static constexpr int byte_count = rows * columns * 2;
  static constexpr int window_rows = 24;  // rows 1-24 scroll; row 25 never does

  TextScreen();

  // Blanks all 25 rows in the current attribute (drawing the key label row on
  // row 25 when it is shown) and puts the cursor at row 1, column 1.
  void clear_screen();

  // Sets the current colours; an absent one keeps its value. Error 5, with
  // nothing changed, for no argument, a value outside 0-255, a foreground
  // above 31 or a background above 15.
  void set_color(std::optional<int> foreground, std::optional<int> background = std::nullopt,
                 std::source_location caller = std::source_location::current());

  // Moves the cursor; an absent one keeps its value. Error 5, with nothing
  // changed, for a row outside 1-25 (1-24 while the key row is shown) or a
  // column outside 1-80. A given column ends the full-row state.
  void locate(std::optional<int> row, std::optional<int> column,
              std::source_location caller = std::source_location::current());

  // Writes text at the cursor after the fit check; the cursor stays behind it.
  void print_text(std::string_view text);
  // As print_text, then one line end.
  void print_line(std::string_view text);

  // Writes one byte by the output rule: a printable byte is stored, a control
  // byte (7, 9-13, 28-31) acts.
  void put_char(std::uint8_t byte);
  // Column 1 of the next row, scrolling rows 1-24 from row 24 or 25.
  void line_end();

  // Stores value at offset of the 4000-byte view (even: character, odd:
  // attribute). Offsets from 4000 on, and negative ones, change nothing.
  void put_screen_byte(int offset, std::uint8_t value);
  // The byte at offset of the view; 0 off the view.
  std::uint8_t screen_byte(int offset) const;
  // The row-major index of a cell, 0 for row 1, column 1.
  static constexpr int cell_index(int row, int column) { return (row - 1) * columns + (column - 1); }
  // The byte-view offset of the character of a cell (its attribute follows).
  static constexpr int character_offset(int row, int column) { return cell_index(row, column) * 2; }

  // Flips the function-key label row on row 25 and redraws that row; the
  // cursor stays where it was.
  void toggle_key_row();
  bool key_row_shown() const { return key_row_shown_; }

  // Cursor access for line input: row 1-25, column 1-81 (set_cursor clamps
  // into that range, so no later write can leave the grid).
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  void set_cursor(int row, int column);

  bool cursor_shown() const { return cursor_shown_; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  void show_cursor(CursorShape shape);
  void hide_cursor();

  int foreground() const { return foreground_; }
  int background() const { return background_; }
  std::uint8_t current_attribute() const { return current_attribute_; }

  // The cell at row, column; a position off the grid reads as a blank.
  const Cell& cell(int row, int column) const;

  // Control byte 7 asks for the bell; the renderer rings it when it next draws.
  int take_pending_bells();
  void ring_bell() { ++pending_bells_; }

  // What changed since the last call, row by row (index 0 is row 1); the
  // record is then cleared. Lets the renderer touch only changed cells.
  std::array<ChangedSpan, rows> take_changes();
  // Marks every cell changed, for a full redraw (after a resize).
  void mark_all_changed();

 private:
  Cell& at(int row, int column) { return cells_[static_cast<std::size_t>(cell_index(row, column))]; }
  void store(int row, int column, Cell value);
  void mark(int row, int first, int last);
  void blank_row(int row);
  void scroll_window();
  void draw_key_row();
  // A printable byte by the output rule: wrap from a full row, store, advance.
  void put_printable(std::uint8_t byte);
  // The fit check, then every byte by the output rule.
  void print(std::string_view text);

  std::array<Cell, rows * columns> cells_{};
  std::array<ChangedSpan, rows> changes_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  int foreground_ = 7;
  int background_ = 0;
  std::uint8_t current_attribute_ = 7;
  bool cursor_shown_ = false;
  CursorShape cursor_shape_ = CursorShape::Underline;
  bool key_row_shown_ = false;
  int pending_bells_ = 0;
};

}  // namespace trombal
