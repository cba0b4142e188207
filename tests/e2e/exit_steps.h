#pragma once
// Steps shared by the line input, program exit and fault tests: getting from
// the title to one of the dialogue's prompts, and reading back what the
// program left on disk and on the screen. Each step ends with a gtest
// failure (call it under ASSERT_NO_FATAL_FAILURE) when the screen it waits
// for does not come.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "harness.h"

namespace trombal::e2e::exiting {

// Start-up under sanitizers and a loaded machine.
inline constexpr auto first_screen = std::chrono::seconds(10);

// Title, any key, the menu.
void reach_menu(Session& session);
// Menu "a": the empty prompt for the best-words name, cursor at row 1, column 50.
void reach_name_prompt(Session& session);
// The name typed and entered, the instruction screen and its key, then the
// number prompt with the cursor at row 1, column 21.
void reach_number_prompt(Session& session, std::string_view name);
// At the number prompt: asks for a one-syllable word, keeps it with "+" and
// comes back to the prompt. Returns the word shown.
std::string keep_a_word(Session& session);

// Waits for the cursor to stand, shown, at row, column.
::testing::AssertionResult cursor_at(Session& session, int row, int column);

// Whether the program gave the terminal back: echo, lines and signals on,
// the cursor shown.
::testing::AssertionResult terminal_restored(const Session& session);

// The contents of the file in the session's directory whose name matches
// `name` regardless of letter case; nullopt when there is none.
std::optional<std::string> file_any_case(const Session& session, std::string_view name);

// Row `row` without its trailing spaces.
std::string trimmed_row(const Session& session, int row);

}  // namespace trombal::e2e::exiting

namespace trombal::e2e::exiting {

// The first row, from `from` on, whose text without trailing spaces matches
// `pattern` whole; 0 when none does.
int find_row(const Session& session, const std::string& pattern, int from = 1);

// Presses a key for "Hit any key to return to system" once the program
// waits for it: keys typed during its pause before the wait are dropped.
void press_key_when_awaited(Session& session);

// What a report line looks like for `message`.
std::string report_pattern(const std::string& message);

}  // namespace trombal::e2e::exiting
