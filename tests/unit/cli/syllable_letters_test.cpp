// A syllable's letters, from code page 437, folded as the word list is.

#include "cli/syllable_letters.h"

#include <gtest/gtest.h>

namespace trombal::cli {
namespace {

TEST(FoldedLetters, AccentsAndCapitalsFoldOtherCharactersGo) {
  struct Case {
    std::string cp437;
    std::string folded;
  };
  const Case cases[] = {
      {"ba", "ba"},
      {"\x82t\x82", "ete"},         // été
      {"\x90t\x90", "ete"},         // ÉtÉ: the capitals of code page 437 too
      {"KLO", "klo"},
      {"\x91r\x8a", "aere"},        // ære: the ligature spelled out
      {"l'a-mi 2,", "lami"},        // punctuation, blanks and digits left out
      {"\x87" "a", "ca"},           // ça
      {"12!", ""},
      {"\x01\xDB", ""},             // glyphs, not letters
  };
  for (const Case& c : cases) EXPECT_EQ(folded_letters(c.cp437), c.folded) << c.cp437;
}

}  // namespace
}  // namespace trombal::cli
