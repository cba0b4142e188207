#pragma once
// Batch mode (-n): words on standard output, made from the syllable file as
// the game loads it, without touching the terminal.

#include <functional>
#include <string_view>

#include "cli/options.h"

namespace trombal::cli {

// Writes the words that `options` ask for. Without -f, sons.dat is read in
// the installed program's data folder when the current folder has none.
// `utf8`: the locale's character set is UTF-8. A syllable file whose lines
// would run together is told to `warn` and read all the same. Throws
// CommandFailure, or ReaderGone once standard output's reader has gone.
using Warn = std::function<void(std::string_view)>;
void run_words(const Options& options, bool utf8, const Warn& warn);

}  // namespace trombal::cli
