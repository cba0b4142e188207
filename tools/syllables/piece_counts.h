#pragma once
// The pieces that hyphenation cuts dictionary words into, with how many
// words each occurs in.

#include <map>
#include <string>
#include <vector>

#include "hyphenator.h"
#include "word_lists.h"

namespace syllables {

// Each word is cut at its hyphenation points and each piece folded to a-z;
// the pieces of at most longest letters are counted, once per occurrence.
std::map<std::string, int> count_pieces(const std::vector<DictionaryWord>& words, const Hyphenator& hyphenator,
                                        int longest);

}  // namespace syllables
