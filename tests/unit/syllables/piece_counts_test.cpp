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

TEST(PieceCounts, CountsPiecesWithTheirAccentsAndNeighbouringPairsUpToTheLongest) {
  const Hyphenator hyphenator(patterns);
  const PieceCounts counts = count_pieces({{"abaca", "abaca"}, {"Élève", "eleve"}, {"cabas", "cabas"}}, hyphenator, 4);
  // a-ba-ca, é-lève (lowered, in code page 437), ca-bas: the pair cabas has
  // five letters, too many.
  const std::map<std::string, int> expected{{"a", 1},   {"aba", 1}, {"ba", 1},          {"baca", 1},
                                            {"bas", 1}, {"ca", 2},  {"\x82", 1}, {"l\x8Ave", 1}};
  EXPECT_EQ(counts.counts, expected);
  EXPECT_TRUE(counts.left_out.empty());
}

TEST(PieceCounts, LeavesOutPiecesWithALetterCodePage437LacksAndSpellsOeOut) {
  const Hyphenator hyphenator(patterns);
  // a-bão (Portuguese ã), cœur (no cut): the ligature becomes two letters,
  // five in all, one too many for 4 and kept with 5.
  const std::vector<DictionaryWord> words{{"abão", "abao"}, {"cœur", "coeur"}};
  const PieceCounts four = count_pieces(words, hyphenator, 4);
  EXPECT_EQ(four.counts, (std::map<std::string, int>{{"a", 1}}));
  EXPECT_EQ(four.left_out, (std::map<std::string, int>{{"abão", 1}, {"bão", 1}}));
  EXPECT_EQ(count_pieces(words, hyphenator, 5).counts, (std::map<std::string, int>{{"a", 1}, {"coeur", 1}}));
}

}  // namespace
}  // namespace syllables
