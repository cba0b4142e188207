#include "support/scripted_terminal.h"

namespace trombal::testing {

void ScriptedTerminal::type(std::string_view bytes) {
  for (char c : bytes) press(KeyEvent::character(static_cast<std::uint8_t>(c)));
}

void ScriptedTerminal::type_slowly(std::string_view bytes) {
  for (char c : bytes) {
    pause();
    press(KeyEvent::character(static_cast<std::uint8_t>(c)));
  }
}

void ScriptedTerminal::present(TextScreen& screen) {
  ++presents;
  presented_cursors.push_back(screen.cursor_shown() ? std::optional(screen.cursor_shape()) : std::nullopt);
  bells += screen.take_pending_bells();
  screen.take_changes();
}

KeyEvent ScriptedTerminal::wait_key() {
  if (keys_.empty()) return KeyEvent::hang_up();
  KeyEvent next = keys_.front().event;
  keys_.pop_front();
  return next;
}

}  // namespace trombal::testing
