#pragma once
// Steps of the word game as a user takes them, for the end-to-end tests:
// each sends its keys only once the screen it answers is up, and throws
// std::runtime_error with the screen's picture when that screen never comes.
//
//   Session session(frozen_session());
//   write_file(session, "sons.dat", "ba,ko\r\n");
//   go_to_menu(session);
//   enter_dialogue(session, "MOTS.TXT");
//   leave_instructions(session);
//   show_word(session, "3", "zoremi");

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "harness.h"

namespace trombal::e2e {

// The program's first screen can be slow under sanitizers on a loaded machine.
constexpr auto first_screen = 10s;

// The clock stopped at 12:30:00.25, which the program reads as 45000.25 s.
SessionOptions frozen_session();

// Writes a file into the session's working directory.
void write_file(const Session& session, std::string_view name, std::string_view bytes);

// Waits for `condition`, or throws naming `what` with the screen's picture.
void expect_screen(Session& session, const std::function<bool(const Session&)>& condition,
                   std::string_view what, std::chrono::milliseconds timeout = 5s);

// Whether the row shows `text` from column 1 and blanks after it.
bool row_is(const Session& session, int row, std::string_view text);

// From the title to the menu.
void go_to_menu(Session& session);
// Waits for the menu frame, after a visit.
void await_menu(Session& session);
// At the menu: twenty wrong keys queue forty tones of three fast ticks, and
// the last key's tones are queued only once all but two of the others have
// sounded, 38 tones of 3 / 582.4 s (about 196 ms), before the "c" typed
// behind them can be read. Returns how long the program took from the
// first key to its end with status 0; throws if it ends otherwise.
std::chrono::steady_clock::duration quit_behind_twenty_wrong_keys(Session& session);

// Menu key "a", then the best-words name typed at the naming screen; ends
// on the instruction screen.
void enter_dialogue(Session& session, std::string_view name);
// The key that dismisses the instruction screen; ends at the first prompt.
void leave_instructions(Session& session);

// Types `answer` from (row, column), waits for its echo and presses Enter.
void type_answer(Session& session, int row, int column, std::string_view answer);

// Whether the number prompt stands alone on a cleared screen.
bool prompt_shown(const Session& session);
// Answers the number prompt at row 1 and waits for the word screen with
// `word` on row 2 (at most 80 characters). An empty word is only known
// once the screen has stayed as it is for a moment.
void show_word(Session& session, std::string_view answer, std::string_view word);
// A key on the word screen; waits for the next prompt.
void answer_word(Session& session, std::string_view key);
// Answers 0 at row 1 and waits for the menu.
void leave_dialogue(Session& session);

// Menu key "b" and the file name typed at row 20; the backdrop is then
// loading (or the program failed).
void enter_viewer(Session& session, std::string_view name);

// Waits for the report of a run-time error with `message`, its location as
// two groups of four hex digits, and "Hit any key to return to system" two
// rows below; returns the report's row. The rest of those rows is not
// looked at: the report may be written over a backdrop.
int await_report(Session& session, std::string_view message);
// Presses keys until the program has ended after its "Hit any key" wait,
// which drops keys typed during its pause; returns the exit status.
std::optional<int> dismiss_report(Session& session);

}  // namespace trombal::e2e
