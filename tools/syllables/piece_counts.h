#pragma once
// The pieces that hyphenation cuts dictionary words into, with how many
// words each occurs in.

#include <map>
#include <string>
#include <vector>

#include "words/hyphenator.h"
#include "words/dictionaries.h"

namespace syllables {

using trombal::words::DictionaryWord;
using trombal::words::Hyphenator;

struct PieceCounts {
  std::map<std::string, int> counts;    // code page 437 piece: occurrences
  std::map<std::string, int> left_out;  // UTF-8 piece code page 437 cannot hold: occurrences
};

// Each word is lowered and cut at its hyphenation points; each piece, and
// each pair of neighbouring pieces (ma-ri-ne gives ma, ri, ne, mari, rine),
// is counted once per occurrence when it has at most longest letters, in
// code page 437 with its accents (cp437_piece). A piece with a letter that
// code page 437 lacks is counted apart, as left out. The pairs give the list
// pieces that read as a word's inside (tera, mine) and not only its single
// syllables.
PieceCounts count_pieces(const std::vector<DictionaryWord>& words, const Hyphenator& hyphenator, int longest);

}  // namespace syllables
