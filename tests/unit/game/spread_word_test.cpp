#include <gtest/gtest.h>

#include "game/best_words_viewer.h"

namespace trombal {
namespace {

TEST(SpreadWord, UpperCasesOnlyAToZAndFollowsEveryByteWithASpace) {
  struct Case {
    std::string_view word;
    std::string_view spread;
  };
  const Case cases[] = {
      {"bat", "B A T "},
      {"x", "X "},
      {"", ""},
      {"2b", "2 B "},
      {"\x82t\xE9", "\x82 T \xE9 "},  // code page 437 accents stay as they are
      {"AzZ{`@", "A Z Z { ` @ "},
  };
  for (const Case& c : cases) EXPECT_EQ(spread_word(c.word), c.spread) << c.word;
}

}  // namespace
}  // namespace trombal
