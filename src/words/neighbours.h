#pragma once
// Orthographic neighbourhood of a word within a word list, on folded words:
// ned1, the number of words at Levenshtein distance 1, and OLD20, the mean
// distance to the 20 nearest words (Yarkoni, Balota and Yap, 2008). The word
// itself, when the list holds it, is not its own neighbour.

#include <string_view>

#include "words/word_list.h"

namespace trombal::words {

// The Levenshtein distance (insertions, deletions, substitutions, each 1),
// by the plain dynamic programme: the reference the search is checked on.
int levenshtein(std::string_view a, std::string_view b);

inline constexpr int old20_neighbours = 20;

class NeighbourSearch {
 public:
  // Keeps a reference to the list, which must outlive the search.
  explicit NeighbourSearch(const WordList& list);

  // How many words of the list lie at distance exactly 1.
  int count_at_distance_one(std::string_view folded) const;

  // The mean distance to the 20 nearest words of the list (to all of them
  // when it holds fewer); 0 for an empty list.
  double old20(std::string_view folded) const;

 private:
  const WordList& list_;
};

}  // namespace trombal::words
