#include "words/hyphenator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace trombal::words {
namespace {

using Pieces = std::vector<std::string>;

// Patterns that allow a cut before b, c, l and v, and forbid one before
// "ve" at a word's end.
constexpr const char* patterns = "UTF-8\n1b\n1c\n1l\n1v\n2ve.\n";

TEST(Hyphenator, CutsAtThePatternsPointsAndNeverInsideACharacter) {
  const Hyphenator hyphenator(patterns);
  EXPECT_EQ(hyphenator.cut("abaca"), (Pieces{"a", "ba", "ca"}));
  EXPECT_EQ(hyphenator.cut("élève"), (Pieces{"é", "lève"}));
  EXPECT_EQ(hyphenator.cut("ours"), (Pieces{"ours"}));
  EXPECT_EQ(hyphenator.cut(""), (Pieces{""}));
}

// libhyphen itself takes any text as a set of no patterns.
TEST(Hyphenator, RefusesATextWithoutAPattern) {
  for (const char* text : {"", "UTF-8\n", "UTF-8\nLEFTHYPHENMIN 1\n% a comment\n\n"})
    EXPECT_THROW(Hyphenator{text}, std::runtime_error) << text;
}

}  // namespace
}  // namespace trombal::words
