#include "words/word_measures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace trombal::words {
namespace {

TEST(WordMeasurer, GivesEachMeasureOfAWordFromTheSameList) {
  const WordMeasurer measurer(WordList({"chat", "chats", "chas", "achat", "cht", "chien", "char", "rat"}));
  const LetterModel model({"chat", "chats", "chas", "achat", "cht", "chien", "char", "rat"});
  const WordMeasures chat = measurer.measure("chat");
  EXPECT_TRUE(chat.real);
  EXPECT_EQ(chat.neighbours, 5);
  EXPECT_DOUBLE_EQ(chat.old20, 10.0 / 7);
  EXPECT_DOUBLE_EQ(chat.bits_per_letter, model.bits_per_letter("chat"));
  const WordMeasures chit = measurer.measure("chit");
  EXPECT_FALSE(chit.real);
  EXPECT_EQ(chit.neighbours, 2);
  EXPECT_DOUBLE_EQ(chit.old20, 15.0 / 8);
}

// The tries and the model are built at first use: threads that ask at once
// get the same answers.
TEST(WordMeasurer, BuildsWhatItNeedsOnceWhenThreadsAskTogether) {
  const WordMeasurer measurer(WordList({"marine", "marin", "matin", "latin", "tartine", "rire", "terre"}));
  std::vector<WordMeasures> results(4);
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < results.size(); ++k)
    threads.emplace_back([&, k] { results[k] = measurer.measure("martin"); });
  for (std::thread& thread : threads) thread.join();
  for (const WordMeasures& result : results) {
    EXPECT_EQ(result.neighbours, results[0].neighbours);
    EXPECT_DOUBLE_EQ(result.old20, results[0].old20);
    EXPECT_DOUBLE_EQ(result.bits_per_letter, results[0].bits_per_letter);
  }
  EXPECT_EQ(results[0].neighbours, 2);  // marin, matin
}

// Many words measured side by side come back in their order, each as it
// is measured alone; an empty word has no measures.
TEST(WordMeasurer, MeasuresManyWordsSideBySideInTheirOrder) {
  const WordMeasurer measurer(WordList({"marine", "marin", "matin", "latin", "tartine", "rire", "terre", "chat"}));
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i) words.push_back(i % 50 == 7 ? "" : std::string("matin").substr(0, 1 + i % 5) + "ar"[i % 2]);
  const std::vector<std::optional<WordMeasures>> all = measurer.measure_all(words);
  ASSERT_EQ(all.size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].empty()) {
      EXPECT_FALSE(all[i].has_value()) << i;
      continue;
    }
    ASSERT_TRUE(all[i].has_value()) << i;
    const WordMeasures alone = measurer.measure(words[i]);
    EXPECT_EQ(all[i]->neighbours, alone.neighbours) << words[i];
    EXPECT_DOUBLE_EQ(all[i]->old20, alone.old20) << words[i];
    EXPECT_DOUBLE_EQ(all[i]->bits_per_letter, alone.bits_per_letter) << words[i];
  }
}

}  // namespace
}  // namespace trombal::words
