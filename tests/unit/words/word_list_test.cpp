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
  EXPECT_EQ(spellings, (std::vector<std::string>{"abaissé", "cœur", "zèbre"})) << "lower-case spellings only";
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
  for (const char* text : {"", "\n\n", "-\n'\n123\nÉric\n", "l'1\n"})
    EXPECT_THROW(WordList::of_text(text), EmptyWordList) << text;
}

}  // namespace
}  // namespace trombal::words
