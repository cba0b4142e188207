/*
 * Trains the counts of a letter model, then scores words against them. Both public constructors
 * delegate to the private one, which counts whole n-grams at the top length, derives each shorter
 * length from the one above, and last sums totals and kinds, so its three passes must keep their
 * order. Scoring slides a history along the word and blends the lengths recursively, only reading
 * the tables.
 */
#include "words/letter_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace trombal::words {

namespace {

// The usual absolute discount of Kneser-Ney smoothing.
constexpr double discount = 0.75;

}  // namespace

int letter_symbol(char letter) {
  if (letter < 'a' || letter > 'z') throw std::invalid_argument(std::string("not a letter a-z: ") + letter);
  return letter - 'a' + 1;
}

LetterModel::LetterModel(const std::vector<std::string_view>& words)
    : LetterModel(words.size(), [&](std::size_t k) { return words[k]; }) {}

LetterModel::LetterModel(const WordList& list)
    : LetterModel(list.size(), [&](std::size_t k) { return list.word(k); }) {}

LetterModel::LetterModel(std::size_t count, const std::function<std::string_view(std::size_t)>& word_at) {
  for (int n = 1; n <= order; ++n) {
    levels_[static_cast<std::size_t>(n)].counts.assign(std::size_t{1} << (symbol_bits * n), 0);
    levels_[static_cast<std::size_t>(n)].totals.assign(std::size_t{1} << (symbol_bits * (n - 1)), 0);
    levels_[static_cast<std::size_t>(n)].kinds.assign(std::size_t{1} << (symbol_bits * (n - 1)), 0);
  }
  const std::uint32_t gram_mask = (std::uint32_t{1} << (symbol_bits * order)) - 1;
  Level& top = levels_[order];
  for (std::size_t k = 0; k < count; ++k) {
    const std::string_view word = word_at(k);
    // For "ab" the keys counted are 1, then 1 * 32 + 2 = 34, then 34 * 32 + 27 = 1115; the mask
    // drops symbols older than the last four.
    std::uint32_t key = start_symbol;  // the pads are zero bits
    auto add = [&](int symbol) {
      key = ((key << symbol_bits) | static_cast<std::uint32_t>(symbol)) & gram_mask;
      ++top.counts[key];
    };
    for (char letter : word) add(letter_symbol(letter));
    add(end_symbol);
  }
  // Each lower level counts the different symbols seen before its n-grams
  // in the level above.
  for (int n = order - 1; n >= 1; --n) {
    const Level& above = levels_[static_cast<std::size_t>(n + 1)];
    Level& level = levels_[static_cast<std::size_t>(n)];
    const std::uint32_t mask = (std::uint32_t{1} << (symbol_bits * n)) - 1;
    // The mask cuts off the oldest symbol. Each distinct longer n-gram adds one, however often it
    // occurred.
    for (std::uint32_t key = 0; key < above.counts.size(); ++key)
      if (above.counts[key] > 0) ++level.counts[key & mask];
  }
  for (int n = 1; n <= order; ++n) {
    Level& level = levels_[static_cast<std::size_t>(n)];
    for (std::uint32_t key = 0; key < level.counts.size(); ++key) {
      if (level.counts[key] == 0) continue;
      level.totals[key >> symbol_bits] += level.counts[key];
      ++level.kinds[key >> symbol_bits];
    }
  }
}

// Each kind seen gives up the discount, and that mass is shared out by the shorter context's
// estimate: count 3, total 4, kinds 2 and lower 0.1 give (2.25 + 0.15) / 4 = 0.6.
double LetterModel::level_probability(int n, std::uint32_t context, int symbol) const {
  // This uniform floor keeps unseen symbols above zero, so word_bits stays finite.
  if (n == 0) return 1.0 / predicted_symbols;
  const Level& level = levels_[static_cast<std::size_t>(n)];
  // At n = 1 the context is already empty; the max avoids a negative shift.
  const int shorter_length = std::max(n - 2, 0);  // the nearest symbols of the context
  const std::uint32_t shorter = context & ((std::uint32_t{1} << (symbol_bits * shorter_length)) - 1);
  const double lower = level_probability(n - 1, shorter, symbol);
  const std::uint32_t total = level.totals[context];
  // A context never seen in training has nothing to divide by, so the shorter one decides alone.
  if (total == 0) return lower;
  const std::uint32_t count = level.counts[(context << symbol_bits) | static_cast<std::uint32_t>(symbol)];
  return (std::max(static_cast<double>(count) - discount, 0.0) + discount * level.kinds[context] * lower) / total;
}

double LetterModel::probability(std::array<int, order - 1> history, int symbol) const {
  std::uint32_t context = 0;
  for (int s : history) context = (context << symbol_bits) | static_cast<std::uint32_t>(s);
  return level_probability(order, context, symbol);
}

// An empty word costs just its end symbol.
double LetterModel::word_bits(std::string_view word) const {
  std::array<int, order - 1> history{};  // all pads
  double bits = 0;
  auto predict = [&](int symbol) {
    bits -= std::log2(probability(history, symbol));
    for (std::size_t k = 0; k + 1 < history.size(); ++k) history[k] = history[k + 1];
    history.back() = symbol;
  };
  for (char letter : word) predict(letter_symbol(letter));
  predict(end_symbol);
  return bits;
}

}  // namespace trombal::words
