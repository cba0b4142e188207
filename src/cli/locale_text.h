#pragma once
// Text for the user's locale: the words' code page 437 bytes and the
// program's own UTF-8 messages, as a terminal of that locale shows them.

#include <string>
#include <string_view>

namespace trombal::cli {

// Takes the user's locale (LANG, LC_ALL, ...) and tells whether its
// character set is UTF-8.
bool adopt_user_locale();

// Takes only the user's character set and language of messages (so that
// the system's reasons, such as strerror's, come in that language where the
// system has it), leaving the other categories, the numbers' among them, as
// they are; tells whether the character set is UTF-8. For the game's path,
// which sets its terminal's character set its own way afterwards.
bool adopt_message_locale();

// Code page 437 bytes as UTF-8, through the program's own code page table,
// when `utf8`; else the bytes unchanged.
std::string cp437_for_output(std::string_view bytes, bool utf8);

// A UTF-8 message as is when `utf8`; else every character beyond ASCII
// replaced by its plain ASCII look-alike ("é" becomes "e", "«" "<"). Bytes
// that are not UTF-8 (a file name in another character set) pass unchanged.
std::string message_for_output(std::string_view message, bool utf8);

// A message as a terminal may show it: control characters (C0, DEL, and the
// C1 range written as UTF-8) spelt out as \xHH or \u00HH, so that a line of
// a user's file holding an escape sequence is read, not obeyed.
std::string controls_spelt_out(std::string_view message);

}  // namespace trombal::cli
