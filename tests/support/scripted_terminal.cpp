#include "support/scripted_terminal.h"

namespace trombal::testing {

void ScriptedTerminal::type(std::string_view bytes) {
  for (char c : bytes) keys_.push_back(KeyEvent::character(static_cast<std::uint8_t>(c)));
}

void ScriptedTerminal::present(TextScreen& screen) {
  ++presents;
  bells += screen.take_pending_bells();
  screen.take_changes();
}

KeyEvent ScriptedTerminal::wait_key() {
  if (keys_.empty()) return KeyEvent::hang_up();
  KeyEvent next = keys_.front();
  keys_.pop_front();
  return next;
}

}  // namespace trombal::testing
