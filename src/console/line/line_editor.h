#pragma once
// The line editor: one typed line, edited in place on the screen by the key
// table, until Enter. Made afresh for every line: nothing carries over.

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line/line_editor_keys.h"
#include "console/line/line_layout.h"

namespace trombal {

class LineEditor {
 public:
  static constexpr std::size_t max_length = 255;
  static constexpr std::size_t max_pending = 16;

  // The line starts at the screen cursor.
  explicit LineEditor(Console& console);

  // Edits until Enter and returns the text; the cursor is left, hidden, on the
  // cell where Enter was pressed. Ctrl+C and Ctrl+Break write "*Break*" after
  // the text and raise Break, which ends the program at its entry.
  std::string edit_line();

 private:
  KeyEvent next_key();
  // Returns true for Enter.
  bool act(EditAction action);
  void put_pending();
  void put_group(std::string_view bytes);
  void erase(std::size_t index);
  void redraw(std::size_t first, std::size_t old_length);
  void place_cursor();
  void move_to(std::size_t position);
  [[noreturn]] void break_line();

  Console& console_;
  TextScreen& screen_;
  LineLayout layout_;
  std::string text_;
  std::size_t position_ = 0;
  bool insert_mode_ = false;
  std::string pending_;
};

}  // namespace trombal
