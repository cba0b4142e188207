#pragma once
// What the process's standard input and output are connected to.

namespace trombal {

// True when both standard input and standard output are terminals: neither
// is redirected, and the program runs at the console.
bool is_console();

// True when standard output is a terminal.
bool output_is_terminal();

}  // namespace trombal
