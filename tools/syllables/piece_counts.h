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

// Each word is cut at its hyphenation points; each piece, and each pair of
// neighbouring pieces (ma-ri-ne gives ma, ri, ne, mari, rine), folded to a-z,
// is counted once per occurrence when it has at most longest letters. The
// pairs give the list pieces that read as a word's inside (tera, mine) and
// not only its single syllables.
std::map<std::string, int> count_pieces(const std::vector<DictionaryWord>& words, const Hyphenator& hyphenator,
                                        int longest);

}  // namespace syllables
