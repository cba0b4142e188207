#include "words/word_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trombal::words {
namespace {

TEST(WordList, FoldsItsLinesAndKeepsEachWordOnce) {
  std::vector<std::string> spellings;
  const WordList list = WordList::of_text("abaissé\r\nAbaisse\ncœur\n\nzèbre", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"abaisse", "coeur", "zebre"}));
  EXPECT_EQ(list.word(1), "coeur");
  EXPECT_TRUE(list.contains("coeur"));
  EXPECT_FALSE(list.contains("cœur"));
  EXPECT_TRUE(list.set().contains("zebre"));
  EXPECT_EQ(list.set().size(), 3u);
  EXPECT_EQ(spellings, (std::vector<std::string>{"abaisse", "abaissé", "cœur", "zèbre"}));
}

// Capitals are lowered, Latin-1's and beyond as A-Z: every German noun is a
// word of the list and a spelling the segments are cut from, once even when
// the list also writes it in lower case.
TEST(WordList, LowersEveryCapitalOfTheLatinAlphabets) {
  std::vector<std::string> spellings;
  const WordList list = WordList::of_text("Fenster\nfenster\nÜbel\nStraße\nŁódź\nÉric\nмир\n", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"eric", "fenster", "lodz", "strasse", "ubel"}));
  EXPECT_EQ(spellings, (std::vector<std::string>{"fenster", "straße", "éric", "übel", "łódź"}));
}

// A hyphenated or elided line is the word of its letters, as a drawn word's
// folded letters are; the spellings the segments are cut from stay plain words.
TEST(WordList, HyphenatedAndElidedLinesAreTheWordsOfTheirLetters) {
  std::vector<std::string> spellings;
  const WordList list =
      WordList::of_text("pêle-mêle\naujourd'hui\nprud\u2019homme\nPorte-Avions\n-\n'\nab--c\n", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"abc", "aujourdhui", "pelemele", "porteavions", "prudhomme"}));
  EXPECT_TRUE(spellings.empty());
}

TEST(WordList, RefusesATextWithoutAWordOfLetters) {
  for (const char* text : {"", "\n\n", "-\n'\n123\nмир\n", "l'1\n"})
    EXPECT_THROW(WordList::of_text(text), EmptyWordList) << text;
}

}  // namespace
}  // namespace trombal::words
