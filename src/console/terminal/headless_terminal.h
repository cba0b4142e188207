#pragma once
// The terminal when there is none: keys are the bytes of an input file
// (standard input), decoded as a terminal's would be; nothing is drawn. The
// end of the input is a HangUp, so a program fed a script ends with it.

#include "console/terminal/key_input.h"
#include "console/terminal/terminal.h"

namespace trombal {

class HeadlessTerminal : public Terminal {
 public:
  explicit HeadlessTerminal(int input_fd);

  void present(TextScreen& screen) override;
  KeyEvent wait_key() override { return input_.wait(nullptr); }
  bool key_waiting() override { return input_.ready(nullptr); }
  void discard_typed_keys() override { input_.discard(); }
  bool shows_screen() const override { return false; }
  void restore() override {}

 private:
  KeyInput input_;
};

}  // namespace trombal
