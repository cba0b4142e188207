#include "hyphenator.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "piece_counts.h"
#include "support/temp_directory.h"

namespace syllables {
namespace {

using trombal::testing::TempDirectory;
using Pieces = std::vector<std::string>;

// Patterns that allow a cut before b, c, l and v, and forbid one before
// "ve" at a word's end.
constexpr const char* patterns = "UTF-8\n1b\n1c\n1l\n1v\n2ve.\n";

TEST(Hyphenator, CutsAtThePatternsPointsAndNeverInsideACharacter) {
  TempDirectory dir;
  dir.write("hyph.dic", patterns);
  const Hyphenator hyphenator("hyph.dic");
  EXPECT_EQ(hyphenator.cut("abaca"), (Pieces{"a", "ba", "ca"}));
  EXPECT_EQ(hyphenator.cut("élève"), (Pieces{"é", "lève"}));
  EXPECT_EQ(hyphenator.cut("ours"), (Pieces{"ours"}));
  EXPECT_EQ(hyphenator.cut(""), (Pieces{""}));
}

TEST(PieceCounts, CountsFoldedPiecesAndNeighbouringPairsUpToTheLongest) {
  TempDirectory dir;
  dir.write("hyph.dic", patterns);
  const Hyphenator hyphenator("hyph.dic");
  const std::map<std::string, int> counts =
      count_pieces({{"abaca", "abaca"}, {"élève", "eleve"}, {"cabas", "cabas"}}, hyphenator, 4);
  // a-ba-ca, é-lève, ca-bas: the pair cabas has five letters, too many.
  const std::map<std::string, int> expected{{"a", 1},   {"aba", 1}, {"ba", 1}, {"baca", 1},
                                            {"bas", 1}, {"ca", 2},  {"e", 1},  {"leve", 1}};
  EXPECT_EQ(counts, expected);
}

TEST(Hyphenator, RefusesAMissingPatternFile) {
  TempDirectory dir;
  EXPECT_THROW(Hyphenator("missing.dic"), std::runtime_error);
}

}  // namespace
}  // namespace syllables
