#pragma once
// A hang-up, TERM or INT from outside asks the program to end through its
// way out at once, whatever it is doing. The handler (console/terminal) only
// notes the request here, where every layer can look at it; it interrupts
// the blocking call under way, and whoever sees the note raises HangUp
// (runtime/way_out.h), which unwinds to main like a RunTimeError and ends the
// program as menu key "c" does: what is kept is written, the terminal
// restored, no report.

#include "runtime/way_out.h"

namespace trombal {

// Notes the request. Safe in a signal handler.
void note_stop_signal() noexcept;

// Whether a stop signal has come.
bool stop_signal_noted() noexcept;

// Raises HangUp when a stop signal has come.
void stop_if_signalled();

}  // namespace trombal
