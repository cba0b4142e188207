#pragma once
// Choosing the syllables of a list: weighted by how often each piece occurs
// in the dictionary, then pruned of the pieces whose words read worst.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "letter_model.h"

namespace syllables {

struct PruningSettings {
  int rounds = 8;               // rounds of drawing words and dropping pieces
  int words_per_round = 30000;  // words drawn in each round, of 2, 3 and 4 syllables in turn
  double dropped_share = 0.08;  // of the pieces holding slots, dropped each round
  std::uint64_t seed = 20261230;
};

// The syllable table: slots slots shared out by the square root of each
// piece's count, after the pruning rounds. In each round words are drawn
// from the current table and scored by the model; the pieces whose words
// cost most bits per letter on average are dropped for good, and the slots
// are shared out again among the others. Sorted in byte order.
std::vector<std::string> choose_syllables(const std::map<std::string, int>& piece_counts, const LetterModel& model,
                                          int slots, const PruningSettings& settings);

}  // namespace syllables
