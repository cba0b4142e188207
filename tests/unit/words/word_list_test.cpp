#include "words/word_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trombal::words {
namespace {

TEST(WordList, FoldsItsLinesAndKeepsEachWordOnce) {
  std::vector<std::string> spellings;
  const WordList list = WordList::of_text("abaissé\r\nAbaisse\ncœur\n\nl'homme\nzèbre", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"abaisse", "coeur", "zebre"}));
  EXPECT_EQ(list.word(1), "coeur");
  EXPECT_TRUE(list.contains("coeur"));
  EXPECT_FALSE(list.contains("cœur"));
  EXPECT_TRUE(list.set().contains("zebre"));
  EXPECT_EQ(list.set().size(), 3u);
  EXPECT_EQ(spellings, (std::vector<std::string>{"abaissé", "cœur", "zèbre"})) << "lower-case spellings only";
}

TEST(WordList, RefusesATextWithoutAWordOfLetters) {
  for (const char* text : {"", "\n\n", "l'homme\n123\nÉric\n"})
    EXPECT_THROW(WordList::of_text(text), EmptyWordList) << text;
}

}  // namespace
}  // namespace trombal::words
