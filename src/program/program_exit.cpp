#include "program/program_exit.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "program/unseen_report.h"
#include "runtime/error_messages.h"
#include "runtime/standard_streams.h"

namespace trombal {

namespace {
// The pause before "Hit any key" waits, so that a key still held down from
// before the failure is not taken as the answer.
constexpr auto pause_before_wait = std::chrono::milliseconds(250);
}  // namespace

ExitSetting host_exit_setting(const Terminal& terminal) {
  const bool screen_on_output = output_is_terminal() && terminal.shows_screen();
  return {is_console(), screen_on_output ? nullptr : stdout, error_is_terminal() ? nullptr : stderr};
}

ProgramExit::ProgramExit(Services& services, ExitSetting setting)
    : screen_(services.screen),
      terminal_(services.terminal),
      files_(services.files),
      tones_(services.tones),
      voice_(*services.voice),
      setting_(setting) {}

int ProgramExit::end(const Ending& ending) {
  switch (ending.kind) {
    case Ending::Kind::Quit:
    case Ending::Kind::HangUp:
      end_program();
      return reported_ ? status_after_report : 0;
    case Ending::Kind::Break:
      end_program(true);
      return reported_ ? status_after_report : 0;
    case Ending::Kind::Error:
      report_error(ending.error);
      return status_after_report;
    case Ending::Kind::Unexpected:
      break;
  }
  end_unexpectedly();
  return unexpected_end(ending.exception);
}

void ProgramExit::write_report(const RunTimeError& error) {
  const std::string line = report_line(error.number, error.where);
  screen_.line_end();
  screen_.print_text(line);
  screen_.line_end();
  terminal_.present(screen_);
  reported_ = true;
  if (setting_.report_copy != nullptr) {
    std::fputs(("\r\n" + line + "\r\n").c_str(), setting_.report_copy);
    std::fflush(setting_.report_copy);
  } else if (!terminal_.shows_screen()) {
    // A closed window: the words it could not keep must not go unsaid.
    report_unseen(line, setting_.unseen_report);
  }
}

void ProgramExit::report_error(const RunTimeError& error) {
  write_report(error);
  end_program(true);
}

std::optional<RunTimeError> ProgramExit::close_files() {
  // close_all writes out and frees every slot, a failing one too, before it
  // raises the first failure: one call leaves nothing open.
  try {
    files_.close_all();
  } catch (const RunTimeError& error) {
    return error;
  }
  return std::nullopt;
}

void ProgramExit::end_program(bool after_report) {
  if (const std::optional<RunTimeError> failure = close_files()) {
    write_report(*failure);
    after_report = true;
  }
  tones_.stop_tones();
  voice_.hush();
  if (after_report && setting_.console) {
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
}

void ProgramExit::end_unexpectedly() {
  close_files();  // a failure goes unreported: the exception is what is named
  tones_.stop_tones();
  voice_.hush();
  terminal_.restore();
}

int unexpected_end(const std::exception_ptr& exception) {
  std::string what;
  try {
    if (exception) std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  std::fprintf(stderr, "trombal: erreur inattendue%s%s\n", what.empty() ? "" : ": ", what.c_str());
  return 1;
}

}  // namespace trombal
