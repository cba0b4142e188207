#include "console/console.h"

#include "runtime/way_out.h"

namespace trombal {

KeyEvent Console::next_key_event() {
  terminal_.present(screen_);
  return take_key_event();
}

KeyEvent Console::take_key_event() {
  KeyEvent event = terminal_.wait_key();
  if (event.kind == KeyEvent::Kind::HangUp) throw HangUp{};
  return event;
}

std::string Console::read_key() {
  return std::string(1, static_cast<char>(next_key_event().read_key_byte()));
}

}  // namespace trombal
