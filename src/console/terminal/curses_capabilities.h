#pragma once
// The few terminfo matters that need <term.h>, kept apart because that
// header defines macros (columns, lines, bell, ...) that clash with the
// program's own names.

#include <string>

#include "console/keys/key_table.h"
#include "console/terminal/terminal_locale.h"

namespace trombal::curses_capabilities {

// Loads the terminfo entry of TERM for a program that runs no curses screen
// (the key tool); false when there is none.
bool load_terminfo(int fd);

// True when TERM names a terminfo entry that can place the cursor. The
// entry is loaded only to look and is freed again, so that a later newterm
// starts afresh (and a newterm that fails, which ncurses does not clean up
// after, is avoided).
bool can_address_cursor(int fd);

// The built-in key sequences, then the terminfo key strings of the loaded
// terminal, which win where they differ.
KeyTable terminal_key_table();

// The terminal's string capability `name`, empty when it has none, as
// terminfo holds it: padding marks ($<5>) and all. For reading, not sending.
std::string string_capability(const char* name);

// A capability as it goes to the terminal: through tputs, so that its
// padding is sent as the terminal needs it (or dropped, for one with flow
// control) and never as the text of the mark.
std::string padded(const std::string& capability);

// string_capability(name), padded.
std::string sendable_capability(const char* name);

// Makes curses draw in the normal screen buffer, so that the last screen
// stays visible after the program ends: smcup and rmcup are emptied, and the
// rmcup that undoes the smcup newterm has already queued is returned, for
// the caller to send once curses has flushed its output.
std::string keep_normal_screen_buffer();

// The terminal's cup, padded: the cursor to 1-based row, column. CUP - ECMA-48
// 8.3.21 on every terminal of today.
std::string place_cursor_sequence(int row, int column);

// The sequence, padded, that sets the cursor style n of DECSCUSR (2 steady block,
// 4 steady underline, 0 the terminal's default), empty when the terminal
// does not take it.
std::string cursor_style(int n);

// What the current curses screen's terminal draws with beside ASCII: the
// letters of its line-drawing set (terminfo acsc) and whether it has
// reverse video. For a terminal that decodes no UTF-8: no letters where
// curses, in a UTF-8 locale, would send those pieces as UTF-8 instead
// (NCURSES_NO_UTF8_ACS, terminfo's U8, the Linux console).
LineDrawing line_drawing();

}  // namespace trombal::curses_capabilities
