#pragma once
// Batch mode (-n): words on standard output, made from the syllable file as
// the game loads it, without touching the terminal.

#include <filesystem>

#include "cli/options.h"

namespace trombal::cli {

// Writes the words that `options` ask for. `installed_data`: the installed
// program's data folder (empty when not installed), where sons.dat is read
// when the current folder has none. `utf8`: the locale's character set is
// UTF-8. Throws CommandFailure, or ReaderGone once standard output's reader
// has gone.
void run_words(const Options& options, const std::filesystem::path& installed_data, bool utf8);

}  // namespace trombal::cli
