#pragma once
// Choosing the syllables of a list: the pieces that read best among the
// words they make, weighted by how often each occurs in the dictionary and
// by how well it reads.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "words/letter_model.h"

namespace syllables {

using trombal::words::LetterModel;

struct PruningSettings {
  int kept = 1200;              // distinct syllables in the table
  int rounds = 4;               // rounds of scoring every piece and keeping the best
  int contexts = 200;           // words each piece is scored in, in each round
  int least_count = 2;          // pieces seen fewer times are not candidates
  double least_entropy = 9.25;  // bits of the syllable draw, at least
  std::uint64_t seed = 20261230;
};

// The syllable table of slots slots, sorted in byte order. The pieces are
// code page 437 letters (piece_letters.h); the model scores them folded to
// a-z, so a piece and its accented twin read alike and each stands on its
// own count.
//
// Each round scores every candidate piece in the same words, drawn from the
// current table (of 2, 3 and 4 syllables, the piece at a random place in
// each), by the model's mean bits per letter, and keeps the kept best. Each
// kept piece has one slot, and the rest are shared by the square root of its
// count times 2^(-sharpness x its score's distance from the best): the
// sharpest that still leaves the draw least_entropy bits. The first round
// draws its words from every candidate, weighted by count alone.
std::vector<std::string> choose_syllables(const std::map<std::string, int>& piece_counts, const LetterModel& model,
                                          int slots, const PruningSettings& settings);

}  // namespace syllables
