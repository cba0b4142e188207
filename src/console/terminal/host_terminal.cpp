#include "console/terminal/host_terminal.h"

#include <unistd.h>

#include "console/terminal/curses_terminal.h"
#include "console/terminal/headless_terminal.h"
#include "console/terminal/terminal_locale.h"

namespace trombal {

std::unique_ptr<Terminal> open_host_terminal() {
  const LocaleChoice locale = prepare_locale();
  if (std::unique_ptr<Terminal> controlling = CursesTerminal::open_controlling_terminal(locale))
    return controlling;
  return std::make_unique<HeadlessTerminal>(STDIN_FILENO);
}

}  // namespace trombal
