#pragma once
// One game from its title to the way it ended. Every end but menu key "c"
// travels up as an exception; they all stop here, so that the exit steps
// run once, after the stack has unwound.

#include <exception>

#include "game/game_services.h"
#include "runtime/run_time_error.h"

namespace trombal {

struct Ending {
  enum class Kind {
    Quit,        // menu key "c"
    Error,       // a RunTimeError, to be reported
    Break,       // "*Break*" is on the screen
    HangUp,      // the terminal went away, or a hang-up, TERM or INT came
    Unexpected,  // any other exception
  };
  Kind kind;
  RunTimeError error{};            // of Kind::Error
  std::exception_ptr exception{};  // of Kind::Unexpected
};

// Runs the game and says how it ended. Running out of memory is error 7.
Ending play(GameServices& game);

}  // namespace trombal
