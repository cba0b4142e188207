#include "words/letter_model.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace trombal::words {
namespace {

const std::vector<std::string_view> training{"marine", "matin", "latin", "tartine", "marin", "rire", "terre"};

TEST(LetterModel, EachHistoryGivesAProbabilityToEverySymbolAndTheyAddUpToOne) {
  const LetterModel model(training);
  const int m = letter_symbol('m'), a = letter_symbol('a'), r = letter_symbol('r'), z = letter_symbol('z');
  const int pad = LetterModel::start_symbol;
  // Seen at every order, seen only in part, and never seen at all.
  const std::array<std::array<int, 3>, 5> histories{{{pad, pad, pad}, {m, a, r}, {z, a, r}, {z, z, a}, {z, z, z}}};
  for (const auto& history : histories) {
    double sum = 0;
    for (int symbol = 1; symbol <= LetterModel::predicted_symbols; ++symbol) {
      const double p = model.probability(history, symbol);
      EXPECT_GT(p, 0) << symbol;
      sum += p;
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
  }
}

TEST(LetterModel, WordsLikeItsTrainingCostFewerBitsThanStrangeOnes) {
  const LetterModel model(training);
  EXPECT_LT(model.bits_per_letter("martin"), model.bits_per_letter("nitram"));
  EXPECT_LT(model.bits_per_letter("tarine"), model.bits_per_letter("qxzwkj"));
  // The end counts: a word cut short costs more than the whole one.
  EXPECT_LT(model.word_bits("marine"), model.word_bits("marin") + model.word_bits("e"));
  EXPECT_GT(model.word_bits("marin"), 0);
}

TEST(LetterModel, RefusesBytesThatAreNotLetters) {
  EXPECT_THROW(LetterModel({"ab1"}), std::invalid_argument);
  const LetterModel model(training);
  EXPECT_THROW(model.word_bits("Marine"), std::invalid_argument);
}

}  // namespace
}  // namespace trombal::words
