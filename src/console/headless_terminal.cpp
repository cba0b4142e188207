#include "console/headless_terminal.h"

#include <unistd.h>

#include "console/terminal_signals.h"
#include "console/text_screen.h"

namespace trombal {

HeadlessTerminal::HeadlessTerminal(int input_fd)
    : input_(input_fd, terminal_signals::signal_pipe(), KeyDecoder()) {}

void HeadlessTerminal::present(TextScreen& screen) {
  // Nobody sees the screen: the records are only emptied.
  screen.take_pending_bells();
  screen.take_changes();
}

bool HeadlessTerminal::is_console() const { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

}  // namespace trombal
