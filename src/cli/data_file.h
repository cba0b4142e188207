#pragma once
// The program's own read-only files for the command line (sons.dat, the
// list of rude words), found as the game finds its data: in the current
// folder (letter case as the game matches it), else in the installed
// program's data folder, which is only looked for then.

#include <string>
#include <string_view>

namespace trombal::cli {

// How messages speak of a file: "le fichier de syllabes", "la liste de mots
// grossiers".
struct DataFileKind {
  std::string_view name;     // "sons.dat"
  std::string_view article;  // "le ", "la "
  std::string_view noun;     // "fichier de syllabes"
};

// `given` (a name from the command line, taken as it is) or, when empty,
// the program's own `kind.name`, open for reading; `shown` is set to the
// name that messages give it. The open never waits for a writer. A folder
// is refused, and with `regular_only` anything but a regular file (a FIFO's
// reading could wait for ever). Throws CommandFailure.
int open_data_file(const std::string& given, const DataFileKind& kind, std::string& shown,
                   bool regular_only = false);

// "impossible de lire le fichier de syllabes « shown » : reason".
std::string unreadable_message(const DataFileKind& kind, std::string_view shown, int err);

}  // namespace trombal::cli
