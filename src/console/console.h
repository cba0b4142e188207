#pragma once
// The console: the screen model and the terminal together. Everything written
// to the model is presented before a key is awaited.

#include <string>

#include "console/keys/keys.h"
#include "console/screen/text_screen.h"
#include "console/terminal/terminal.h"
#include "runtime/program_exit.h"

namespace trombal {

class Console {
 public:
  Console(TextScreen& screen, Terminal& terminal, ProgramExit& exit)
      : screen_(screen), terminal_(terminal), exit_(exit) {}

  // Waits for one keystroke and returns its one-byte string, without echo:
  // the character's code page 437 byte, or "\0" for a key without one.
  std::string read_key();

  // Presents the screen, then waits for the next key event. A terminal that
  // hangs up ends the program through program exit.
  KeyEvent next_key_event();

  // The next key event without presenting first, for keys already typed
  // ahead; a hang-up ends the program as above.
  KeyEvent take_key_event();

  // True when a key can be had without waiting (type-ahead).
  bool key_waiting() { return terminal_.key_waiting(); }

  // Presents the screen now, without waiting.
  void present() { terminal_.present(screen_); }

  TextScreen& screen() { return screen_; }
  Terminal& terminal() { return terminal_; }
  ProgramExit& program_exit() { return exit_; }

 private:
  TextScreen& screen_;
  Terminal& terminal_;
  ProgramExit& exit_;
};

}  // namespace trombal
