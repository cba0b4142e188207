#pragma once
// The program's start-up and its one main loop, the menu.

#include "game/services.h"
#include "runtime/program_exit.h"

namespace trombal {

// Clears the screen, shows the title frame until a key, then runs the menu.
// Never returns: the program ends through program exit.
[[noreturn]] void run_trombal(GameServices& game, ProgramExit& exit);

// Draws the menu frame and dispatches the menu keys "a", "b" and "c".
[[noreturn]] void run_main_menu(GameServices& game, ProgramExit& exit);

}  // namespace trombal
