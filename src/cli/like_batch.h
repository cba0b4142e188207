#pragma once
// --like and --like-file: for each reference word, pseudowords that keep
// its shape and most of its segments, measured against the word list.

#include "cli/options.h"

namespace trombal::cli {

// The default hyphenation patterns and word list, and the Debian packages
// that hold them.
inline constexpr const char* default_patterns = "/usr/share/hyphen/hyph_fr.dic";
inline constexpr const char* patterns_package = "hyphen-fr";
inline constexpr const char* default_word_list = "/usr/share/dict/french";
inline constexpr const char* word_list_package = "wfrench";

// Writes the pseudowords, reporting each reference that got fewer than
// asked on standard error; returns 1 when one did, else 0. Throws
// CommandFailure when the patterns, the word list or the file of references
// cannot be read, or ReaderGone once standard output's reader has gone.
int run_like(const Options& options, bool utf8);

}  // namespace trombal::cli
