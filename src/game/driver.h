#pragma once
// The program's start-up and its one main loop, the menu.

#include "game/game_services.h"

namespace trombal {

// Clears the screen, shows the title frame until a key, then runs the menu.
// Returns on menu key "c", for the program's entry to run the exit steps;
// every other end travels up as an exception (RunTimeError, Break, HangUp).
void run_trombal(GameServices& game);

// Draws the menu frame and dispatches the menu keys "a", "b" and "c";
// returns on "c".
void run_main_menu(GameServices& game);

}  // namespace trombal
