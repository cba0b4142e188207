// Trombal: the ugly-word maker. Builds the services once, plays the game and
// runs the exit steps once, after the stack has unwound, whichever way the
// game ended.

#include <exception>
#include <memory>

#include "console/terminal/host_terminal.h"
#include "program/play.h"
#include "program/program_exit.h"
#include "program/services.h"
#include "runtime/clock.h"

int main() {
  using namespace trombal;
  try {
    // The command line is read here, before any service is built.
    const std::unique_ptr<Terminal> terminal = open_host_terminal();
    SystemClock clock;
    Services services(*terminal, clock, make_default_audio_sink());
    ProgramExit exit(services, host_exit_setting(*terminal));
    return exit.end(play(services.game));
  } catch (...) {
    // Building the services, or an exit step itself, failed; the terminal
    // was restored as it was destroyed.
    return unexpected_end(std::current_exception());
  }
}
