#include "piece_counts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "words/hyphenator.h"

namespace syllables {
namespace {

// Patterns that allow a cut before b, c, l and v, and forbid one before
// "ve" at a word's end.
constexpr const char* patterns = "UTF-8\n1b\n1c\n1l\n1v\n2ve.\n";

TEST(PieceCounts, CountsFoldedPiecesAndNeighbouringPairsUpToTheLongest) {
  const Hyphenator hyphenator(patterns);
  const std::map<std::string, int> counts =
      count_pieces({{"abaca", "abaca"}, {"élève", "eleve"}, {"cabas", "cabas"}}, hyphenator, 4);
  // a-ba-ca, é-lève, ca-bas: the pair cabas has five letters, too many.
  const std::map<std::string, int> expected{{"a", 1},   {"aba", 1}, {"ba", 1}, {"baca", 1},
                                            {"bas", 1}, {"ca", 2},  {"e", 1},  {"leve", 1}};
  EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace syllables
