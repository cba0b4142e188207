#pragma once
// The syllable file as the command line reads it, for batch mode and for
// the checks made before the game's screen opens: found, opened once, loaded
// as the game loads it, and looked at for line ends that would run its
// lines together. Every failure is a CommandFailure naming the file.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "syllables/syllable_table.h"

namespace trombal::cli {

// A syllable file read, and the name that messages give it.
struct SyllableFile {
  std::unique_ptr<SyllableTable> table;
  std::string shown;
};

// Reads `file`, a host path taken as it is, or when empty the program's
// own `own` (sons.dat, a language's sons-de.dat) as the game finds sons.dat (the current folder, letter case as the game matches it,
// else the installed copy), into a table as the game loads it, up to the
// table's last slot: nothing past it would be used, so a stream that never
// ends is read only that far. `warn` hears, before the loading, of line
// ends that would run the lines together. A file that holds no syllable,
// or only empty ones, is refused: it would give only empty words.
SyllableFile read_syllable_file(const std::string& file, const std::function<void(std::string_view)>& warn,
                                std::string_view own = "sons.dat");

// What the game will read, looked at before its screen opens. A file given
// with -f is read as batch mode reads it, so that a mistake is told here in
// words naming it, and must be a regular file: the game reads it again at
// each visit to its word dialogue, and a FIFO's second reading would wait
// for ever. sons.dat (empty `file`), found as the game finds it, is only
// looked at for its line ends: a missing one is the game's own error, in
// the dialogue, as ever.
void check_game_syllable_file(const std::string& file, const std::function<void(std::string_view)>& warn);

// `text` as one word for a shell command line, in single quotes when it
// holds anything but letters, digits and . _ / + - : , = @ %; after "./"
// when it starts with a dash.
std::string for_shell(std::string_view text);

}  // namespace trombal::cli
