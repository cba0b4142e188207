#pragma once
// The choice of the program's terminal: the controlling terminal drawn
// through curses when there is one, else a headless terminal that reads
// standard input and draws nothing.

#include <memory>

#include "console/terminal/terminal.h"

namespace trombal {

// Prepares the locale and opens the terminal of the program.
std::unique_ptr<Terminal> open_host_terminal();

}  // namespace trombal
