#pragma once
// The program's one way out, as seen from below: line input needs it for the
// break, the console for a terminal that hangs up. The concrete exit lives in
// src/program.h, where the slots, the tones and the terminal are all known.

namespace trombal {

class ProgramExit {
 public:
  virtual ~ProgramExit() = default;

  // Closes every file slot, stops the tones, restores the terminal and ends
  // the process with status 0. No wait for a key.
  [[noreturn]] virtual void end_program() = 0;

  // As end_program, after a report ("*Break*" or a run-time error) has been
  // written: at the console it first waits for a key under
  // "Hit any key to return to system".
  [[noreturn]] virtual void end_program_after_report() = 0;
};

}  // namespace trombal
