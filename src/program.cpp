#include "program.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "runtime/error_messages.h"

namespace trombal {

namespace {
// The pause before "Hit any key" waits, so that a key still held down from
// before the failure is not taken as the answer.
constexpr auto pause_before_wait = std::chrono::milliseconds(250);
}  // namespace

Program::Program(TextScreen& screen, Terminal& terminal, FileSlots& files, ToneQueue& tones)
    : screen_(screen), terminal_(terminal), files_(files), tones_(tones) {}

void Program::write_report(const RunTimeError& error) {
  const std::string line = report_line(error.number, error.where);
  screen_.line_end();
  screen_.print_text(line);
  screen_.line_end();
  terminal_.present(screen_);
  // Standard output gets the report too when it is not the screen's
  // terminal: redirected, or the one place left to say it when nothing is
  // drawn at all.
  if (!isatty(STDOUT_FILENO) || !terminal_.shows_screen()) {
    std::fputs(("\r\n" + line + "\r\n").c_str(), stdout);
    std::fflush(stdout);
  }
}

void Program::report_error(const RunTimeError& error) {
  write_report(error);
  exit_steps(true);
}

void Program::end_program() { exit_steps(false); }

void Program::end_program_after_report() { exit_steps(true); }

void Program::exit_steps(bool reported) {
  // Every slot is written out. A slot that fails is freed before its error
  // is raised, so this ends after at most one report per open slot.
  for (;;) {
    try {
      files_.close_all();
      break;
    } catch (const RunTimeError& error) {
      write_report(error);
      reported = true;
    }
  }
  tones_.stop_tones();
  if (reported && terminal_.is_console()) {
    screen_.line_end();
    screen_.print_text("Hit any key to return to system");
    terminal_.present(screen_);
    std::this_thread::sleep_for(pause_before_wait);
    terminal_.discard_typed_keys();
    terminal_.wait_key();  // a hang-up ends the wait as well
    screen_.line_end();
    terminal_.present(screen_);
  }
  terminal_.restore();
  throw ProgramFinished{};
}

}  // namespace trombal
