#include "console/terminal/shell_prompt.h"

namespace trombal {

namespace {
bool bottom_row_blank(const TextScreen& screen) {
  for (int column = 1; column <= TextScreen::columns; ++column) {
    const std::uint8_t c = screen.cell(TextScreen::rows, column).character;
    if (c != ' ' && c != 0) return false;
  }
  return true;
}
}  // namespace

PromptPlace shell_prompt_place(int window_height, const TextScreen* last_screen) {
  if (window_height > TextScreen::rows) return {TextScreen::rows + 1, false};
  if (last_screen != nullptr && bottom_row_blank(*last_screen)) return {window_height, false};
  return {window_height, true};
}

}  // namespace trombal
