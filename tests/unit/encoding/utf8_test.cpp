#include "encoding/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/composed_accents.h"

namespace trombal {
namespace {

TEST(DecodeUtf8, TakesTheShortestFormOfEachCharacterOnly) {
  struct Case {
    std::string bytes;
    char32_t code;  // 0: refused
  };
  for (const Case& c : {
           Case{"a", U'a'}, Case{"\xC3\xA9", U'é'}, Case{"\xE2\x82\xAC", U'€'}, Case{"\xF0\x9F\x98\x80", 0x1F600},
           Case{"\xF4\x8F\xBF\xBF", 0x10FFFF},
           Case{"\xC1\xA1", 0},              // 'a' overlong in two bytes
           Case{"\xC0\x80", 0},              // NUL overlong
           Case{"\xE0\x81\xA1", 0},          // 'a' in three bytes
           Case{"\xE0\x9F\xBF", 0},          // U+07FF in three bytes
           Case{"\xF0\x8F\xBF\xBF", 0},      // U+FFFF in four bytes
           Case{"\xED\xA0\x80", 0},          // a surrogate
           Case{"\xF4\x90\x80\x80", 0},      // past U+10FFFF
           Case{"\xE9", 0},                  // Latin-1 é
           Case{"\xC3", 0},                  // cut short
           Case{"\xC3\x28", 0},              // not a continuation byte
           Case{"\xBF", 0},                  // a lone continuation byte
       }) {
    const auto decoded = decode_utf8(c.bytes);
    if (c.code == 0) {
      EXPECT_FALSE(decoded) << testing::PrintToString(c.bytes);
      EXPECT_FALSE(is_utf8(c.bytes)) << testing::PrintToString(c.bytes);
    } else {
      ASSERT_TRUE(decoded) << testing::PrintToString(c.bytes);
      EXPECT_EQ(decoded->code, c.code);
      EXPECT_EQ(decoded->length, c.bytes.size());
      EXPECT_TRUE(is_utf8("x" + c.bytes + "y"));
    }
  }
  EXPECT_EQ(decode_utf8("ab\xC3\xA9", 2)->code, U'é');
  EXPECT_FALSE(decode_utf8("ab", 2)) << "nothing past the end";
}

TEST(ComposedAccents, JoinsCombiningMarksToTheirLatinLetter) {
  EXPECT_EQ(composed_accents("e\xCC\x81le\xCC\x80ve"), "élève");
  EXPECT_EQ(composed_accents("C\xCC\xA7" "a y\xCC\x88 Y\xCC\x88 A\xCC\x8A n\xCC\x83 I\xCC\x82"), "Ça ÿ Ÿ Å ñ Î");
  EXPECT_EQ(composed_accents("élève"), "élève") << "composed already";
  // No composed form: left as it is.
  EXPECT_EQ(composed_accents("q\xCC\x81 \xCC\x81" "e"), "q\xCC\x81 \xCC\x81" "e");
  EXPECT_EQ(composed_accents("e\xCC"), "e\xCC") << "a mark cut short";
}

}  // namespace
}  // namespace trombal
