#pragma once
// The console: the screen model and the terminal together. Everything written
// to the model is presented before a key is awaited. A terminal that hangs
// up raises HangUp, which ends the program at its entry.

#include <string>

#include "console/keys/keys.h"
#include "console/screen/text_screen.h"
#include "console/terminal/terminal.h"

namespace trombal {

class Console {
 public:
  Console(TextScreen& screen, Terminal& terminal) : screen_(screen), terminal_(terminal) {}

  // Waits for one keystroke and returns its one-byte string, without echo:
  // the character's code page 437 byte, or "\0" for a key without one.
  std::string read_key();

  // Presents the screen, then waits for the next key event. Raises HangUp
  // when the terminal has hung up.
  KeyEvent next_key_event();

  // The next key event without presenting first, for keys already typed
  // ahead; a hang-up raises HangUp as above.
  KeyEvent take_key_event();

  // True when a key can be had without waiting (type-ahead).
  bool key_waiting() { return terminal_.key_waiting(); }

  // Presents the screen now, without waiting.
  void present() { terminal_.present(screen_); }

  TextScreen& screen() { return screen_; }
  Terminal& terminal() { return terminal_; }

 private:
  TextScreen& screen_;
  Terminal& terminal_;
};

}  // namespace trombal
