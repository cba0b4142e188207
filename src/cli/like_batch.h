#pragma once
// --like and --like-file: for each reference word, pseudowords that keep
// its shape and most of its segments, measured against the word list.

#include "cli/options.h"

namespace trombal::cli {

// Writes the pseudowords, reporting each reference that got fewer than
// asked on standard error; returns 1 when one did, else 0. Throws
// CommandFailure when the patterns (--patterns), the word list, the rude
// words (--clean) or the file of references cannot be read, or ReaderGone once standard output's reader has gone.
int run_like(const Options& options, bool utf8);

}  // namespace trombal::cli
