#pragma once
// What the process's standard input and output are connected to.

namespace trombal {

// Opens /dev/null, for reading only, on each of standard input, output and
// error that the process was started without, before anything else opens a
// file: the next file opened would otherwise take the closed number, and the
// program would wait for keys on its own signal pipe, or write its report
// into a best-words file. Writes to a stream that was closed still fail, as
// they did, since the stand-in is not open for writing.
void open_missing_standard_streams() noexcept;

// True when both standard input and standard output are terminals: neither
// is redirected, and the program runs at the console.
bool is_console();

// True when standard output is a terminal.
bool output_is_terminal();

// True when standard error is a terminal.
bool error_is_terminal();

}  // namespace trombal
