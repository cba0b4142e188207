#pragma once
// Program exit and the run-time error report: the one place that knows the
// file slots, the tones and the terminal together.

#include "console/screen/text_screen.h"
#include "console/terminal/terminal.h"
#include "files/text_files.h"
#include "runtime/program_exit.h"
#include "runtime/run_time_error.h"
#include "runtime/tones.h"

namespace trombal {

// Thrown by program exit once everything is closed and restored; main lets
// it end the process with status 0. Not an error: it only unwinds the stack
// so that every object is destroyed in order.
struct ProgramFinished {};

class Program : public ProgramExit {
 public:
  Program(TextScreen& screen, Terminal& terminal, FileSlots& files, ToneQueue& tones);

  // Writes the report of `error` on the screen (and on standard output when
  // that is not the terminal), then ends the program.
  [[noreturn]] void report_error(const RunTimeError& error);

  [[noreturn]] void end_program() override;
  [[noreturn]] void end_program_after_report() override;

 private:
  void write_report(const RunTimeError& error);
  [[noreturn]] void exit_steps(bool reported);

  TextScreen& screen_;
  Terminal& terminal_;
  FileSlots& files_;
  ToneQueue& tones_;
};

}  // namespace trombal
