#pragma once
// The syllable file as the command line reads it, for batch mode and for
// the checks made before the game's screen opens: found, opened, loaded as
// the game loads it, and looked at for line ends that would run its lines
// together. Every failure is a CommandFailure naming the file.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/failure.h"
#include "game/syllables.h"

namespace trombal::cli {

// A syllable file open for reading, and the name that messages give it.
struct OpenSyllableFile {
  int fd;
  std::string shown;
};

// Opens `file`, a host path taken as it is; empty: sons.dat as the game
// finds it, in the current folder (letter case as the game matches it),
// else the installed copy.
OpenSyllableFile open_syllable_file(const std::string& file);

// Reads the file into a table as the game loads it, up to the table's last
// slot (nothing past it would be used, and a file may never end), then
// closes it.
std::unique_ptr<SyllableTable> load_syllable_table(OpenSyllableFile file);

// The refusal of a file that holds no syllable, or only empty ones: it
// would give only empty words.
CommandFailure no_syllable(std::string_view shown);

// The warning for a file whose lines would run together (files/line_ends.h),
// in French, without the program's name; nothing when its line ends are
// fine. Looks at the start of a regular file, without moving its offset.
std::optional<std::string> line_end_warning(const OpenSyllableFile& file);

// `text` as one word for a shell command line, in single quotes when it
// holds anything but letters, digits and . _ / + - : , = @ %; after "./"
// when it starts with a dash.
std::string for_shell(std::string_view text);

}  // namespace trombal::cli
