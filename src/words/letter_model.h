#pragma once
// A character 4-gram model of the words of a language, with interpolated
// Kneser-Ney smoothing: how many bits a word of the letters a-z costs, that
// is how far it is from what the language writes.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "words/word_list.h"

namespace trombal::words {

class LetterModel {
 public:
  static constexpr int order = 4;
  // The symbols: a pad before the first letter, the letters, the word's end.
  static constexpr int start_symbol = 0;
  static constexpr int end_symbol = 27;
  static constexpr int predicted_symbols = 27;  // the letters and the end

  // Trains on words of the letters a-z; throws std::invalid_argument for a
  // word with another byte.
  explicit LetterModel(const std::vector<std::string_view>& words);
  // The same on the words of a list, read where the list holds them.
  explicit LetterModel(const WordList& list);

  // The probability of symbol (1-26 a letter, 27 the end) after the symbols
  // of history (as many as order - 1, the nearest last; 0 pads the start).
  double probability(std::array<int, order - 1> history, int symbol) const;

  // The bits of a whole word: each letter and the end, after the start.
  double word_bits(std::string_view word) const;

  // word_bits over the number of letters.
  double bits_per_letter(std::string_view word) const { return word_bits(word) / static_cast<double>(word.size()); }

 private:
  static constexpr int symbol_bits = 5;

  // Counts for n-grams of one length n: raw counts at the top order, and
  // continuation counts (how many different symbols precede the n-gram)
  // below it, as Kneser-Ney asks.
  struct Level {
    std::vector<std::uint32_t> counts;  // by n-gram key
    std::vector<std::uint32_t> totals;  // by context key: the sum of counts
    std::vector<std::uint32_t> kinds;   // by context key: the symbols seen after it
  };

  LetterModel(std::size_t count, const std::function<std::string_view(std::size_t)>& word_at);

  double level_probability(int n, std::uint32_t context, int symbol) const;

  std::array<Level, order + 1> levels_;  // levels_[n] for n = 1 to order
};

// The letters a-z as symbols 1-26 of the model.
int letter_symbol(char letter);

}  // namespace trombal::words
