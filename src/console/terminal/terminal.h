#pragma once
// The host terminal as the rest of the program sees it: something that shows
// the screen model and delivers key events. The real one (curses_terminal)
// draws through ncursesw and decodes the bytes of /dev/tty; tests use a
// scripted one.

#include "console/keys/keys.h"

namespace trombal {

class TextScreen;

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Draws what changed in the screen since the last call, rings its pending
  // bells, and shows or hides the cursor as the model says. Everything is on
  // the terminal when this returns.
  virtual void present(TextScreen& screen) = 0;

  // Waits, without time limit, for the next key event. Keys typed earlier
  // come first, in order. After a hang-up, end of input or SIGHUP/SIGTERM it
  // returns a HangUp event, at once and every time.
  virtual KeyEvent wait_key() = 0;

  // True when a key event can be had without waiting.
  virtual bool key_waiting() = 0;

  // Drops every key typed and not yet read.
  virtual void discard_typed_keys() = 0;

  // False when what is drawn reaches nobody: there is no terminal at all,
  // or it has hung up, or its output is dropped after a stop.
  virtual bool shows_screen() const { return true; }

  // Gives the terminal back in its normal state with the last screen still
  // visible. Safe to call twice.
  virtual void restore() = 0;
};

}  // namespace trombal
