#pragma once
// The command line's way in: help, version, usage errors, -C and batch mode
// are all done here, before any service of the game is built, so that none
// of them touches the terminal.

#include <memory>
#include <string>

#include "speech/espeak.h"

namespace trombal::cli {

struct CommandLineOutcome {
  bool play_game;   // true: main runs the game (in the folder -C chose)
  int exit_status;  // otherwise: the status to end with
  // For the game: the syllable file given with -f, to read instead of
  // sons.dat (a host path, taken from the folder -C chose); empty: sons.dat.
  std::string syllable_file = {};
  std::unique_ptr<speech::Espeak> speech = nullptr;  // the game's voice, with --speak
};

// Does what the command line asks, short of playing.
CommandLineOutcome run_command_line(int argc, const char* const* argv);

}  // namespace trombal::cli
