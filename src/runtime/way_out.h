#pragma once
// The program's two ways of ending early besides a RunTimeError. Each is
// thrown where it is seen and travels up, unhandled, to the program's entry,
// which runs the exit steps once. Neither is a std::exception, so that no
// handler of other failures takes them by mistake.

namespace trombal {

// The terminal hung up, its input ended, or a hang-up, TERM or INT came from
// outside (runtime/stop_signal.h): the program ends without a report and
// without waiting for a key.
struct HangUp {};

// Ctrl+C or Ctrl+Break while a line was typed: "*Break*" is on the screen,
// and the program ends as after a report.
struct Break {};

}  // namespace trombal
