#include "encoding/charset_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace trombal {
namespace {

TEST(ConvertedToUtf8, WritesEachCharacterOfTheGivenSetInUtf8) {
  EXPECT_EQ(converted_to_utf8("bl\xE5" "b\xE6r r\xF8" "d\n", "ISO-8859-1", 100), "blåbær rød\n");
  EXPECT_EQ(converted_to_utf8("\xB3\xB1" "ka", "ISO8859-2", 100), "łąka");
  EXPECT_EQ(converted_to_utf8("", "latin1", 0), "");
  // Longer than the first guess of the output's size: grown as it goes.
  const std::string latin(1000, '\xE9');
  std::string utf8;
  for (int k = 0; k < 1000; ++k) utf8 += "é";
  EXPECT_EQ(converted_to_utf8(latin, "latin1", 2000), utf8);
}

TEST(ConvertedToUtf8, RefusesAnUnknownSetBytesNotOfItAndGrowthBeyondTheBound) {
  const struct {
    std::string text, charset;
    std::size_t largest;
    CharsetError::Kind kind;
  } cases[] = {{"abc", "NO-SUCH-SET", 100, CharsetError::Kind::unknown},
               {"abc", "", 100, CharsetError::Kind::unknown},
               {"ab\xE9", "ASCII", 100, CharsetError::Kind::not_convertible},
               {"ab\xC3", "UTF-8", 100, CharsetError::Kind::not_convertible},
               {std::string(1000, '\xE9'), "latin1", 1999, CharsetError::Kind::too_large},
               {"abc", "latin1", 2, CharsetError::Kind::too_large}};
  for (const auto& c : cases) {
    try {
      converted_to_utf8(c.text, c.charset, c.largest);
      ADD_FAILURE() << "converted from " << c.charset;
    } catch (const CharsetError& error) {
      EXPECT_EQ(error.kind, c.kind) << c.charset << " " << c.largest;
      EXPECT_EQ(error.charset, c.charset);
    }
  }
}

}  // namespace
}  // namespace trombal
