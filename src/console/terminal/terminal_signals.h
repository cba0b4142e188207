#pragma once
// The signals that concern the terminal. SIGWINCH, SIGCONT, SIGHUP, SIGTERM
// and SIGINT are turned into bytes on a self-pipe so that the key loop's
// poll() wakes for them; the last three are also noted as a stop signal
// (runtime/stop_signal) and interrupt whatever call is under way. SIGCONT
// sets the program's terminal modes back at once, and the key loop redraws.
// The signals that kill with a core (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL, SIGTRAP, and SIGQUIT sent from outside, since no
// key raises it) run a signal-safe restore of the terminal before the
// program dies, once.

#include <termios.h>

#include <string>

namespace trombal::terminal_signals {

// The bytes the handlers write.
inline constexpr char resized = 'W';
inline constexpr char hung_up = 'H';
inline constexpr char continued = 'C';

// Installs the handlers, the first time, and returns the read end of the
// self-pipe (non-blocking), or -1 when no pipe could be made.
int signal_pipe();

// Arms the emergency restore: on a fatal signal, `reset` is written to
// `output_fd` and `saved` set back on the terminal `modes_fd` before the
// signal takes its course. Until the restore, `program` is set back on
// `modes_fd` whenever the program goes on after a stop. The two are the same
// terminal; `modes_fd` stays the terminal when bound_output has sent the
// output elsewhere.
void arm_emergency_restore(int output_fd, int modes_fd, const termios& saved, const termios& program,
                           std::string reset);

// The terminal was restored in the normal way: the emergency path has
// nothing left to do.
void disarm_emergency_restore();

// Bounds the output to the terminal `fd` after a stop signal: what has not
// gone out 300 ms after it (a terminal that stopped reading) is dropped, as
// `fd` then writes to /dev/null, so that the way out ends within a second.
void bound_output(int fd);

// True once bound_output has sent the output to /dev/null: what was written
// since never reached the terminal.
bool output_dropped();

// `fd` is about to be closed: it is no longer touched.
void release_output();

}  // namespace trombal::terminal_signals
