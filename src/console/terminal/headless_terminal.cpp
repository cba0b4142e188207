#include "console/terminal/headless_terminal.h"

#include "console/screen/text_screen.h"
#include "console/terminal/terminal_signals.h"

namespace trombal {

HeadlessTerminal::HeadlessTerminal(int input_fd)
    : input_(input_fd, terminal_signals::signal_pipe(), KeyDecoder()) {}

void HeadlessTerminal::present(TextScreen& screen) {
  // Nobody sees the screen: the records are only emptied.
  screen.take_pending_bells();
  screen.take_changes();
}

}  // namespace trombal
