#pragma once
// --measure and --measure-file: the columns of a table for given words, real
// or not, one row each in the order given.

#include "cli/batch.h"
#include "cli/options.h"

namespace trombal::cli {

// Writes the measures of the words `options` give: a table in CSV (the
// default) or TSV, UTF-8 whatever the locale; with --format=plain each word
// and its measures between tabs, without a header, in the locale's
// characters. A word that cannot be measured (a line of the file that is not
// a word, or too long) is told to `warn` with its line, the others are
// measured; returns 1 when one could not be, else 0. Throws CommandFailure
// when the word list or the file cannot be read, or ReaderGone once
// standard output's reader has gone.
int run_measure(const Options& options, bool utf8, const Warn& warn);

}  // namespace trombal::cli
