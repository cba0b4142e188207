#include "words/hyphenator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace trombal::words {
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

TEST(Hyphenator, RefusesAMissingPatternFile) {
  TempDirectory dir;
  EXPECT_THROW(Hyphenator("missing.dic"), std::runtime_error);
}

}  // namespace
}  // namespace trombal::words
