// Trombal: the ugly-word maker. Does what the command line asks; for the
// game, builds the services once and runs it under one catch of
// RunTimeError.

#include <new>

#include "cli/command_line.h"
#include "console/console.h"
#include "console/line/line_input.h"
#include "console/screen/text_screen.h"
#include "console/terminal/host_terminal.h"
#include "files/data_folder.h"
#include "files/text_files.h"
#include "game/driver.h"
#include "game/services.h"
#include "program.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "runtime/stop_signal.h"
#include "runtime/tones.h"

int main(int argc, char** argv) {
  using namespace trombal;
  const cli::CommandLineOutcome command_line = cli::run_command_line(argc, argv);
  if (!command_line.play_game) return command_line.exit_status;
  try {
    TextScreen screen;
    FileSlots files(own_installed_data_folder().string());
    ToneQueue tones(make_default_audio_sink());
    std::unique_ptr<Terminal> terminal = open_host_terminal();
    Program program(screen, *terminal, files, tones);
    Console console(screen, *terminal, program);
    LineInput input(console);
    RandomGenerator random;
    SystemClock clock;
    GameServices game{console, screen, input, files, random, clock, tones};
    try {
      run_trombal(game, program);
    } catch (const RunTimeError& error) {
      program.report_error(error);
    } catch (const std::bad_alloc&) {
      program.report_error(RunTimeError{error_number::out_of_memory, std::source_location::current()});
    } catch (const StopSignal&) {
      program.end_program();  // a hang-up, TERM or INT while no key was awaited
    }
  } catch (const ProgramFinished&) {
  }
  return 0;
}
