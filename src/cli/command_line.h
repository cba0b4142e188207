#pragma once
// The command line's way in: help, version, usage errors, -C and batch mode
// are all done here, before any service of the game is built, so that none
// of them touches the terminal.

namespace trombal::cli {

struct CommandLineOutcome {
  bool play_game;   // true: main runs the game (in the folder -C chose)
  int exit_status;  // otherwise: the status to end with
};

// Does what the command line asks, short of playing.
CommandLineOutcome run_command_line(int argc, const char* const* argv);

}  // namespace trombal::cli
