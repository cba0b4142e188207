#pragma once
// Program exit and the run-time error report: the steps that end every run,
// taken once at the program's entry, the one place that knows the file
// slots, the tones and the terminal together.

#include <cstdio>
#include <exception>
#include <optional>

#include "console/terminal/terminal.h"
#include "program/play.h"
#include "program/services.h"
#include "runtime/run_time_error.h"

namespace trombal {

// What the exit steps need to know of the process.
struct ExitSetting {
  bool console;            // standard input and output are the terminal: a report waits for a key
  std::FILE* report_copy;  // gets the report too (standard output when it does not show the screen), or null
  // Gets a report that neither the screen nor the copy shows (the terminal
  // hung up): standard error when it is not a terminal; null, or a stream
  // that fails, sends it to the system log.
  std::FILE* unseen_report = nullptr;
};

// The exit status of a run that ended in a run-time error report.
inline constexpr int status_after_report = 1;

// The host's setting: is_console(), standard output for the report when it
// is not the terminal that shows the screen, or nothing is drawn, and
// standard error for a report no one saw when it is not a terminal.
ExitSetting host_exit_setting(const Terminal& terminal);

class ProgramExit {
 public:
  ProgramExit(Services& services, ExitSetting setting);

  // Ends the run the way `ending` asks and gives the exit status: 0, or
  // status_after_report once a run-time error was reported (at exit too),
  // or 1 after an exception the program does not know.
  int end(const Ending& ending);

  // Writes the report of `error` on the screen (and to the report copy),
  // then performs end_program after it.
  void report_error(const RunTimeError& error);

  // Writes out and closes every slot (a failure is reported like any other),
  // stops the tones and any word being said, waits for a key under "Hit any key to return to system"
  // when a report is on the screen and the program runs at the console, and
  // restores the terminal with the last screen still visible.
  void end_program(bool after_report = false);

 private:
  void write_report(const RunTimeError& error);
  // Writes out and closes every slot; the first failure, if one failed.
  std::optional<RunTimeError> close_files();
  // For an exception the program does not know: the slots closed and the
  // tones stopped as far as they go, no report, no wait, the terminal
  // restored.
  void end_unexpectedly();

  TextScreen& screen_;
  Terminal& terminal_;
  FileSlots& files_;
  ToneQueue& tones_;
  WordVoice& voice_;
  ExitSetting setting_;
  bool reported_ = false;
};

// Names an exception that the program does not know on standard error, as
// "trombal: erreur inattendue: " and what it says, once the terminal is
// restored; gives the exit status 1.
int unexpected_end(const std::exception_ptr& exception);

}  // namespace trombal
