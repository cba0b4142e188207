#include "words/hyphenator.h"

#include "encoding/charset_conversion.h"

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

// Patterns in an 8-bit set cut the UTF-8 words as their UTF-8 twin does:
// a cut before ø and before b, one after å.
TEST(Hyphenator, CutsWithPatternsInTheCharacterSetTheirFirstLineNames) {
  const Pieces expected{"s", "ø", "bå", "d"};
  EXPECT_EQ(Hyphenator("UTF-8\n1b\n1ø\nå1\n").cut("søbåd"), expected);
  EXPECT_EQ(Hyphenator("ISO8859-1\n1b\n1\xF8\n\xE5" "1\n").cut("søbåd"), expected);
  EXPECT_EQ(Hyphenator("ISO8859-1 \r\n1b\r\n1\xF8\r\n\xE5" "1\r\n").cut("søbåd"), expected);
  // ł is B3 in ISO8859-2, ³ in ISO8859-1.
  EXPECT_EQ(Hyphenator("ISO8859-2\n1\xB3\n").cut("szkoła"), (Pieces{"szko", "ła"}));
}

TEST(Hyphenator, RefusesACharacterSetIconvLacksOrBytesNotOfIt) {
  const struct {
    const char* text;
    CharsetError::Kind kind;
  } cases[] = {{"KOI9-X\n1b\n", CharsetError::Kind::unknown},
               {"\n1b\n", CharsetError::Kind::unknown},
               {"ANSI_X3.4-1968\n1b\n1\xF8\n", CharsetError::Kind::not_convertible},
               {"utf-8\n1b\n1\xF8\n", CharsetError::Kind::not_convertible}};
  for (const auto& c : cases) {
    try {
      Hyphenator{c.text};
      ADD_FAILURE() << "loaded: " << testing::PrintToString(c.text);
    } catch (const CharsetError& error) {
      EXPECT_EQ(error.kind, c.kind) << testing::PrintToString(c.text);
    }
  }
}

}  // namespace
}  // namespace trombal::words
