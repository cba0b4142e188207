// Trombal: the ugly-word maker. Does what the command line asks; for the
// game, builds the services once, plays it and runs the exit steps once,
// after the stack has unwound, whichever way the game ended.

#include <exception>
#include <memory>

#include "audio/sound_device.h"
#include "cli/command_line.h"
#include "console/terminal/host_terminal.h"
#include "files/data_folder.h"
#include "program/play.h"
#include "program/program_exit.h"
#include "program/services.h"
#include "program/spoken_word_voice.h"
#include "runtime/clock.h"
#include "runtime/standard_streams.h"

int main(int argc, char** argv) {
  using namespace trombal;
  open_missing_standard_streams();
  try {
    cli::CommandLineOutcome command_line = cli::run_command_line(argc, argv);
    if (!command_line.play_game) return command_line.exit_status;

    const std::unique_ptr<Terminal> terminal = open_host_terminal();
    SystemClock clock;
    // One sound device for the tones and any speech, opened only once
    // something is to be heard.
    const std::shared_ptr<SoundDevice> sound = make_default_sound_device();
    Services services(*terminal, clock, make_audio_sink(sound), own_installed_data_folder().string(),
                      command_line.syllable_file, make_word_voice(std::move(command_line.speech), sound));
    ProgramExit exit(services, host_exit_setting(*terminal));
    return exit.end(play(services.game));
  } catch (...) {
    // The command line, building the services, or an exit step itself
    // failed; the terminal, if open, was restored as it was destroyed.
    return unexpected_end(std::current_exception());
  }
}
