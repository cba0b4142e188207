#include "words/dictionaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trombal::words {
namespace {

TEST(HeldOutSplit, KeepsWordsOfTheSameFirstFourLettersTogetherAndCutsAboutInHalf) {
  int held_out = 0, total = 0;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) {
        const std::string stem{a, b, c, 'e'};
        const bool side = is_held_out(stem);
        EXPECT_EQ(is_held_out(stem + "r"), side);
        EXPECT_EQ(is_held_out(stem + "ment"), side);
        held_out += side ? 1 : 0;
        ++total;
      }
  EXPECT_NEAR(static_cast<double>(held_out) / total, 0.5, 0.02);
}

TEST(Dictionaries, GivePlainWordsAndTheLemmasOfTheWantedPartsOfSpeech) {
  const std::vector<DictionaryWord> words = dictionary_words("abaissé\r\nParis\nabaisse-langue\ncœur\nÄpfel\n\n");
  // Capitals are lowered, as a German noun needs, before the folding.
  ASSERT_EQ(words.size(), 4U);
  EXPECT_EQ(words[0].spelling, "abaissé");
  EXPECT_EQ(words[0].folded, "abaisse");
  EXPECT_EQ(words[1].spelling, "Paris");
  EXPECT_EQ(words[1].folded, "paris");
  EXPECT_EQ(words[2].folded, "coeur");
  EXPECT_EQ(words[3].folded, "apfel");

  const std::vector<DictionaryWord> lemmas = hunspell_lemmas(
      "6\n"
      "chat/S. po:nom is:mas\n"
      "Paris po:npr\n"
      "rapide/S. po:adj is:epi\n"
      "il/-- po:prn\n"
      "manger/a0p+() po:v1 po:infi\n"
      "chat/S. po:adj\n",
      {"nom", "adj", "v1"});
  std::vector<std::string> spellings;
  for (const DictionaryWord& lemma : lemmas) spellings.push_back(lemma.spelling);
  EXPECT_EQ(spellings, (std::vector<std::string>{"chat", "manger", "rapide"}));
}

}  // namespace
}  // namespace trombal::words
