#include "piece_letters.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "encoding/cp437.h"

namespace syllables {
namespace {

TEST(PieceLetters, WritesThePiecesLettersInCodePage437) {
  struct Case {
    const char* utf8;
    std::optional<std::string> cp437;
  };
  const Case cases[] = {
      {"ba", "ba"},
      {"é", "\x82"},
      {"fête", "f\x88te"},
      {"çà", "\x87\x85"},
      {"ëï", "\x89\x8B"},
      {"straße", "stra\xE1" "e"},  // ß, 0xE1
      {"año", "a\xA4o"},
      {"ìò", "\x8D\x95"},
      {"ÿ", "\x98"},
      {"œu", "oeu"},     // code page 437 has no œ
      {"ção", std::nullopt},  // nor ã
      {"ø", std::nullopt},
      {"ł", std::nullopt},
      {"Ba", std::nullopt},   // capitals are lowered before
      {"É", std::nullopt},
      {"b-a", std::nullopt},
      {"a'", std::nullopt},
      {"÷", std::nullopt},    // in code page 437, but no letter
      {"\xC3", std::nullopt},  // cut short
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_piece(c.utf8), c.cp437) << c.utf8;
}

TEST(PieceLetters, EveryLetterGoesBackToItsCharacterAndFoldsToAZ) {
  int letters = 0;
  for (int byte = 0; byte < 256; ++byte) {
    if (!is_piece_letter(static_cast<unsigned char>(byte))) continue;
    ++letters;
    const std::string cp437(1, static_cast<char>(byte));
    EXPECT_EQ(cp437_piece(trombal::cp437_to_utf8(cp437)), cp437) << byte;
    const std::string folded = folded_piece(cp437);
    EXPECT_FALSE(folded.empty());
    EXPECT_EQ(folded.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << byte;
  }
  EXPECT_EQ(letters, 26 + 26);
  EXPECT_EQ(folded_piece("t\x88te"), "tete");
  EXPECT_EQ(folded_piece("\x91"), "ae");
  EXPECT_EQ(folded_piece("stra\xE1" "e"), "strasse");
  EXPECT_THROW(folded_piece("B"), std::invalid_argument);
  EXPECT_THROW(folded_piece("\x90"), std::invalid_argument);  // É
}

}  // namespace
}  // namespace syllables
