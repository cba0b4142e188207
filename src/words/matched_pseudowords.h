#pragma once
// Pseudowords matched to a reference word: the reference's segments, about
// two thirds of them kept, the others replaced by segments that the word
// list shows at the same place, every neighbouring pair of segments one the
// list shows too (one more segment changed when that many allow too few);
// never a real word, ranked by how close their measures are to the
// reference's.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "words/rude_words.h"
#include "words/segment_inventory.h"
#include "words/syllabifier.h"
#include "words/word_measures.h"

namespace trombal::words {

struct MatchSettings {
  double keep = 2.0 / 3.0;  // the share of the reference's segments kept, 0 <= keep < 1
  int count = 10;           // how many pseudowords are asked for
  // The search's bounds, counts and never a clock, so that a seed gives the
  // same pseudowords on any machine and at any load: the candidates
  // gathered for each pseudoword asked (drawn 50 times as often at most),
  // and of them the closest by bits per letter, so many for each
  // pseudoword asked, whose neighbours are measured (the costly step)
  // before the final ranking.
  int candidates_per_pseudoword = 100;
  int measured_per_pseudoword = 5;
};

// The longest reference taken, in letters (libhyphen's own limit is 100
// bytes).
inline constexpr std::size_t longest_reference = 40;

// What the matching draws from and checks against, one language's: the
// word list's measures (on folded words), its written segments, the rules
// that cut its syllables, and the rude words that --clean keeps out (none
// without it).
struct MatchLanguage {
  const WordMeasurer& measurer;
  const SegmentInventory& inventory;
  const Syllabifier& syllabifier;
  const RudeWords* rude_words = nullptr;
};

struct MatchedPseudoword {
  std::vector<std::string> syllables;  // as written, accents kept
  std::string folded;                  // a-z, as the list's lookups see it
  int changed_segments = 0;
  WordMeasures measures;               // of the folded word
  std::string word() const;            // as written
};

struct MatchResult {
  std::string folded;                  // the reference, folded
  std::vector<std::string> syllables;  // the reference's, as written in lower case
  std::optional<int> spoken_syllables; // the reference's, when the syllabifier counts them
  WordMeasures measures;               // the reference's
  std::vector<MatchedPseudoword> pseudowords;  // the closest first
  // Why there are fewer pseudowords than asked (French, for the user);
  // empty when there are as many.
  std::string shortfall;
};

// A number from 0 to bound - 1 (bound >= 1), from a seeded generator.
using DrawBelow = std::function<std::uint32_t(std::uint32_t)>;

// The pseudowords like `reference` (UTF-8, any letter case), drawn with
// `below`. Each has the reference's written syllables, and its spoken ones
// where the syllabifier counts them; none is the reference, a word of the
// list or a repeat, folded, nor holds a rude word of `language`.
MatchResult match_pseudowords(std::string_view reference, const MatchLanguage& language, const MatchSettings& settings,
                              const DrawBelow& below);

// How many of a reference's `segments` (non-empty ones) are changed: those
// that `keep` leaves, rounded, and at least one.
int segments_to_change(int segments, double keep);

}  // namespace trombal::words
