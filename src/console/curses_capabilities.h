#pragma once
// The few terminfo matters that need <term.h>, kept apart because that
// header defines macros (columns, lines, bell, ...) that clash with the
// program's own names.

#include <string>

namespace trombal::curses_capabilities {

// The terminal's string capability `name`, empty when it has none.
std::string string_capability(const char* name);

// Makes curses draw in the normal screen buffer: the alternate screen
// (smcup/rmcup) is left at once and never entered again, so that the last
// screen stays visible after the program ends.
void keep_normal_screen_buffer();

// The sequence that sets the cursor style n of DECSCUSR (2 steady block,
// 4 steady underline, 0 the terminal's default), empty when the terminal
// does not take it.
std::string cursor_style(int n);

}  // namespace trombal::curses_capabilities
