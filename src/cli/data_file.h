#pragma once
// The files the command line reads (a syllable file, a word list, the
// patterns, a file of references, the rude words), opened once each
// through files/ and refused in French: a file named on the command line is
// taken as it is; the program's own (sons.dat, grossier.txt) is found as
// the game finds its data, in the current folder (letter case as the game
// matches it), else in the installed program's data folder, which is only
// looked for then.

#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/host_file.h"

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
HostFile open_data_file(const std::string& given, const DataFileKind& kind, std::string& shown,
                        bool regular_only = false);

// "impossible de lire le fichier de syllabes « shown » : reason".
std::string unreadable_message(const DataFileKind& kind, std::string_view shown, int err);

// The refusal of a file that open_for_reading or read_bounded_text
// refused, in French.
std::string refusal_message(const DataFileKind& kind, std::string_view shown, const FileError& error);

}  // namespace trombal::cli
