#pragma once
// Batch mode (-n): words on standard output, made from the syllable file as
// the game loads it, without touching the terminal.

#include "cli/options.h"

namespace trombal::cli {

// Writes the words that `options` ask for. Without -f, sons.dat is read in
// the installed program's data folder when the current folder has none.
// `utf8`: the locale's character set is UTF-8. Throws CommandFailure, or
// ReaderGone once standard output's reader has gone.
void run_words(const Options& options, bool utf8);

}  // namespace trombal::cli
