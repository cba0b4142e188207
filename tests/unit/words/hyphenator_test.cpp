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

// libhyphen itself takes any text as a set of no patterns: a word list (no
// weights), and bytes with controls, which corrupt its heap as it cuts.
TEST(Hyphenator, RefusesATextWithoutAPatternOrThatIsNotText) {
  for (const std::string& text : std::vector<std::string>{"", "UTF-8\n", "UTF-8\nLEFTHYPHENMIN 1\n% a comment\n\n", "UTF-8\nmaison\nchat\n",
                                 "UTF-8\n1ba\nx\x01y\n", std::string("UTF-8\n1ba\n\0", 11), "UTF-8\n1ba\x7f\n"})
    EXPECT_THROW(Hyphenator{text}, std::runtime_error) << testing::PrintToString(text);
  EXPECT_NO_THROW(Hyphenator{"UTF-8\r\n1ba\t\r\n"});
}

}  // namespace
}  // namespace trombal::words
